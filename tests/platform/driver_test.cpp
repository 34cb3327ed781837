#include <sstream>

#include "engine/catalogue.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "playtest/driver/script.hpp"
#include "support/game_test.hpp"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

/// Fails as a broken save would, when the game closes.
struct FailsAtTheEnd : Component {
    void onDestroy() override { throw std::runtime_error("late trouble"); }
};

/// An empty scene that each test fills.
class Bench : public GameTest {
protected:
    Bench() : GameTest({.scenes = [](Engine& engine) { engine.addScene("Start", {[](Scene&) {}}); }}) { game.launch(); }

    static Node& canvas() { return *engine().scene().canvas; }

    Node& addButton(Node& parent, const std::string& name, Vec2 at, Vec2 size = {100, 100}) {
        Node& button = parent.addChild(name).setPosition(at).setSize(size);
        // Writes parent and name, so that buttons of the same name can be told apart.
        button.onTap(button, [this, &button] { tapped.push_back(button.parent()->name + "/" + button.name); });
        game.step();
        return button;
    }

    static auto fails(const std::string& message) { return ThrowsMessage<DriverError>(HasSubstr(message)); }

    std::vector<std::string> tapped;
};

using Driving = Bench;

class StandIns : public Bench {
protected:
    void playAdvert(AdvertKind kind) {
        const auto show = [this](const std::shared_ptr<Advert>& advert) {
            advert->show([this](AdvertEvent event) { events.push_back(event); });
        };
        services().adverts.load({.kind = kind},
                                {.failed = [this](int, const auto&) { ++loadFailures; }, .loaded = show});
    }

    void listenToHost() {
        services().host.setListener([this](const HostAnswer& answer) {
            if (listening) answers.push_back(answer.text);
            // Returning false tells the host that the answer was not taken, and it is offered
            // again later.
            return listening;
        });
    }

    std::vector<AdvertEvent> events;
    std::vector<std::string> answers;
    int loadFailures = 0;
    bool listening = true;
};

}  // namespace

TEST_F(Driving, APathNamesExactlyOneVisibleNode) {
    addButton(canvas().addChild("exit").addChild("body"), "yes", {-200, 0});
    addButton(canvas().addChild("buy"), "yes", {0, 0});
    addButton(canvas().addChild("old").hide(), "yes", {200, 0});

    // A path may leave out nodes in between, as exit/yes does with body. The index counts visible
    // matches from 0, so yes[1] is the one under buy.
    for (const char* path : {"exit/yes", "buy/yes", "yes[1]"}) game.tap(path);
    EXPECT_THAT(tapped, ElementsAre("body/yes", "buy/yes", "buy/yes"));
    EXPECT_THAT([&] { game.tap("yes"); }, fails("2 visible nodes match"));
    // The hidden button counts for nothing, so yes[2] does not exist; es shows that names match
    // whole, and yes/buy that the order runs from parent to child.
    for (const char* path : {"old/yes", "yes[2]", "es", "yes/buy"}) {
        EXPECT_THAT([&] { game.tap(path); }, fails("no visible node")) << path;
    }
}

TEST_F(Driving, ATapMustReallyReachItsTarget) {
    addButton(canvas(), "target", {0, 0});
    // The cover spans x from -80 to 20 and so hides the target's middle, yet the strip from 20 to
    // 50 stays free and the tap has to find it.
    Node& cover = addButton(canvas(), "cover", {-30, 0});
    game.tap("target");
    EXPECT_THAT(tapped, ElementsAre("Canvas/target"));

    cover.setX(0);
    EXPECT_THAT([&] { game.tap("target"); }, fails("covered by"));
    cover.setX(2000);
    EXPECT_THAT([&] { game.tap("cover"); }, fails("off the screen"));
    engine().scene().input->setEnabled(false);
    EXPECT_THAT([&] { game.tap("target"); }, fails("input is locked"));
    EXPECT_EQ(tapped.size(), 1);
}

TEST_F(Driving, TheCalendarAndTheDataFolderLastThroughARestart) {
    const DateTime start = now();
    const std::string device = services().app.deviceId;
    services().stored.setInt("kept", 3);
    game.wait(90);
    game.skip(30);
    EXPECT_NEAR(now().secondsSince(start), 120, 1e-3);

    game.restart(DateTime::secondsPerDay);
    // The 90 seconds waited, the 30 skipped and the day passed to restart add up: the clock reads
    // two minutes past its starting time, one day later.
    EXPECT_EQ(now().text(), "2025-03-11 12:02:00");
    EXPECT_EQ(services().stored.getInt("kept"), 3);
    EXPECT_EQ(services().app.deviceId, device);
}

TEST_F(Driving, ErrorsAreKeptEvenFromClosing) {
    canvas().add<FailsAtTheEnd>();
    catalogue().sprite("no/such/picture");
    game.step();
    game.close();
    // Read after close, since the second error arises only as the scene is taken down.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("no/such/picture"), HasSubstr("late trouble")));
}

TEST_F(Driving, AScriptStopsAtTheLineThatFails) {
    addButton(canvas(), "go", {100, -50}).addChild("caption").add<Label>().setText("Go on");
    const auto run = [&](const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        runScript(game, script, out);
        return out.str();
    };
    // Comments, empty lines and a carriage return at a line's end are accepted; both taps hit the
    // same button, once by path and once by point.
    EXPECT_THAT(run("# two taps\n\ntap go\r\ntap 100 -50\ntree"),
                AllOf(HasSubstr("go at 100,-50 size 100x100"), HasSubstr("Go on")));
    EXPECT_EQ(tapped.size(), 2);

    for (const std::string bad :
         {"jump", "wait", "wait 1s", "wait -1", "drag 1 2 3", "key left", "until map", "shot /no/such/folder.png"}) {
        // wait 0 succeeds, so the error must name the second line of the script, and the tap after
        // it must not run: the count stays at 2.
        EXPECT_THAT([&] { run("wait 0\n" + bad + "\ntap go"); }, fails("line 2 (" + bad + ")"));
    }
    EXPECT_EQ(tapped.size(), 2);
}

TEST(Replaying, TheSeedDecidesTheRun) {
    const auto firstDraw = [](std::uint64_t seed) {
        Driver driver({.seed = seed});
        driver.launch();
        return engine().random.range(0, 1'000'000);
    };
    EXPECT_EQ(firstDraw(5), firstDraw(5));
    EXPECT_NE(firstDraw(5), firstDraw(6));
}

TEST_F(StandIns, TheStoreAnswersEachPurchaseInTurn) {
    listenToHost();
    for (const int id : {7, 8, 9}) services().host.pay({.id = id, .name = "Pack", .price = 499});
    game.wait(1);
    EXPECT_EQ(game.text("testStore/price"), "$4.99");
    EXPECT_THAT(answers, IsEmpty());

    // The three purchases wait in line: the first is paid, the second declined, and back declines
    // the third.
    game.answerStore(true);
    game.answerStore(false);
    game.back();
    game.wait(1);
    EXPECT_THAT(answers, ElementsAre("7,1", "8,0", "9,0"));
    EXPECT_FALSE(engine().held());
}

TEST_F(StandIns, APaymentWaitsUntilTheGameCanTakeIt) {
    listenToHost();
    listening = false;
    services().host.pay({.id = 2});
    // Answered while the listener refuses; the answer must arrive once it accepts, and only once.
    game.answerStore(true);
    listening = true;
    game.wait(1);
    EXPECT_THAT(answers, ElementsAre("2,1"));
}

TEST_F(StandIns, ARewardVideoHoldsTheGameStillAndCannotBeSkipped) {
    using enum AdvertEvent;
    addButton(canvas(), "behind", {-450, 0});
    playAdvert(AdvertKind::reward);
    game.untilVisible("advert");
    const double gameTime = engine().time();
    game.back();
    game.tap(Vec2{-450, 0});
    // The video ends between 2.8 and 3.1 seconds of waiting, and neither back nor the tap may cut
    // it short or reach the button behind.
    game.wait(2.8);
    EXPECT_THAT(events, ElementsAre(shown));
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_EQ(engine().time(), gameTime);

    game.wait(0.3);
    EXPECT_THAT(events, ElementsAre(shown, completed, rewardVerified, closed));
    EXPECT_GT(engine().time(), gameTime);
}

TEST_F(StandIns, AFullScreenAdvertClosesAtOnce) {
    playAdvert(AdvertKind::fullScreen);
    game.tapWhenReady("advert/close", 0.2);
    game.wait(4);
    EXPECT_THAT(events, ElementsAre(AdvertEvent::shown, AdvertEvent::skipped, AdvertEvent::closed));
}

TEST_F(StandIns, ASettingMakesAdvertsFail) {
    game.setAdverts(AdvertBehaviour::failToLoad);
    playAdvert(AdvertKind::reward);
    game.wait(4);
    EXPECT_EQ(loadFailures, 1);
    EXPECT_THAT(events, IsEmpty());

    game.setAdverts(AdvertBehaviour::failWhileShown);
    playAdvert(AdvertKind::reward);
    game.watchAdvert();
    EXPECT_THAT(events, ElementsAre(AdvertEvent::shown, AdvertEvent::failed, AdvertEvent::closed));
}

TEST_F(StandIns, ALinkOpensOrAToastSaysThatNoneIsSet) {
    // With game time stopped, the toast still has to go away by itself.
    setTimeScale(0);
    services().host.rate();
    game.step();
    EXPECT_THAT(game.text("toast"), HasSubstr("No link"));
    game.untilGone("toast", 4);

    settings().links.review = "https://example.org/review";
    services().host.rate();
    EXPECT_THAT(game.journal().links, ElementsAre("https://example.org/review"));
    // Still the one toast from before, so the opened link added none.
    EXPECT_EQ(game.toasts().size(), 1);
}
