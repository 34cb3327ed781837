// The director's and the guide's own rules, on the first sundae's lesson and on bare targets.

#include <filesystem>

#include "engine/tween.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "lesson_test.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/tutorial/guide.hpp"
#include "scenes/tutorial/staging.hpp"
#include "tutorial/highlight_mask.hpp"

namespace {

using namespace lesson;

/// A scene with one button, at which every sub-step of the listed steps points.
class Director : public LessonTest {
protected:
    void SetUp() override { game.launch(); }

    // Builds the scene with one lesson per step, each given the same cues. `waiting` is the index
    // of the cue that holds its guide back until the game asks for it, and -1 leaves none waiting.
    // The builder keeps its own copies of the arguments but reads the fixture's members when it
    // runs.
    void open(std::vector<int> steps, int subSteps = 1, int waiting = -1, std::vector<Spot> names = {}) {
        const auto build = [=, this](Scene& scene) {
            button = ui::group(*scene.canvas, "button", {.at = buttonAt, .size = {100, 60}});
            button->onTap(*button, [this] { ++taps; });
            card = ui::group(*scene.canvas, "card", {.at = {-160, 100}, .size = {200, 100}});
            std::vector<Cue> cues(subSteps, {.path = "button", .names = names});
            if (waiting >= 0) cues[waiting].waits = true;
            std::vector<Lesson> lessons;
            for (const int step : steps) lessons.push_back({step, 0, 0, cues});
            stageLessons(*scene.canvas, lessons, 0);
        };
        engine().addScene("class", {.build = build, .atlases = {"ui", "chef"}});
        game.open("class");
        game.step(2);
    }

    static bool inputIsOn() { return engine().scene().input->enabled(); }

    // Filled in when the scene is built, so they are of no use before open().
    Ref<Node> button, card;
    // Read while the scene is being built, so a test that wants another place sets it before
    // open().
    Vec2 buttonAt{0, 0};
    int taps = 0;
};

// The step under test stands between boosters, which a new profile has finished, and tasks, which
// it has not. A step that cannot run in the level must still become the current one, without a
// guide, and must not be passed over for tasks.
TEST_F(Director, TakesTheFirstUnfinishedStepAndRunsOrParksIt) {
    struct Case {
        int step, level;
        bool runs;
    };
    const Case cases[] = {{firstSundae, 0, true}, {toppings, 3, false}, {combo, 1, false},     {combo, 2, true},
                          {upgrade, 0, false},    {upgrade, 1, true},   {likes, 7, false},     {steak, 0, true},
                          {sideDish, 22, false},  {burnRule, 22, true}, {burnRule, 23, false}, {costumes, 3, true},
                          {costumes, 4, false},   {pasta, 25, false},   {sushi, 60, true},     {sushi, 61, false},
                          {salmon, 60, false},    {salmon, 61, true}};
    for (const auto& [step, level, runs] : cases) {
        profile().m_curGqNuM = level;
        app().m_curGq = &profile().m_gq[level];
        open({boosters, step, tasks});
        EXPECT_EQ(director().m_curStep, step);
        EXPECT_EQ(visibleGuide() != nullptr, runs) << "step " << step << " in level " << level;
    }
}

TEST_F(Director, DoesNothingWhenEveryStepIsFinished) {
    finishTutorial();
    open({firstSundae});
    EXPECT_FALSE(director().clickTeach());
    expectFreeToPlay();
}

// Goes through the two ways of completing a sub-step. clickTeach() is refused at sub-step 0, which
// wants a tap, and addSteNum() leaves the count at 1. The first clickTeach() there moves it to 2
// and the repeated one changes nothing.
TEST_F(Director, ASubStepIsCompletedOnceAndOnlyInItsOwnWay) {
    open({steak}, 3);
    EXPECT_FALSE(director().clickTeach()) << "the first row asks for a tap";
    followTo(1);
    director().addSteNum();
    EXPECT_EQ(director().m_teachNum, 1) << "the second waits for the game";
    EXPECT_TRUE(director().clickTeach());
    EXPECT_FALSE(director().clickTeach());
    EXPECT_EQ(director().m_teachNum, 2);
    EXPECT_THAT(game.analyticsNames(), testing::IsSupersetOf({"new_guid_13_0", "new_guid_13_1"}));
}

// The second cue waits, so answering the first guide leaves a gap: time runs again, but the input
// stays locked until isShowTeachPan lets the next guide up.
TEST_F(Director, PausesUnderAGuideAndLocksTheInputUntilTheNext) {
    open({steak}, 2, 1);
    EXPECT_EQ(engine().timeScale, 0);
    followGuide(game);
    game.wait(5);
    EXPECT_EQ(engine().timeScale, 1);
    EXPECT_FALSE(director().m_curGm || inputIsOn());

    director().isShowTeachPan = true;
    awaitGuide();
    EXPECT_TRUE(inputIsOn());
    EXPECT_TRUE(director().clickTeach());
    expectFreeToPlay();
    EXPECT_TRUE(director().isCompleete);
    // The count stays on the last staged sub-step, index 1, because the scene stages only two.
    EXPECT_EQ(director().m_teachNum, 1);
    EXPECT_FALSE(profile().isStepFinished(steak)) << "neither row may finish the step";
}

TEST_F(Director, AGuideThatShowsAtOnceOutlivesTheRemovalOfTheLast) {
    open({steak}, 2, 1);
    followGuide(game);
    director().isShowTeachPan = true;
    awaitGuide();
    // A guide holds the time scale at 0, so the clock is started by hand to let the second waited
    // below pass in game time too.
    setTimeScale(1);
    director().destoryGm();
    game.wait(1);
    EXPECT_TRUE(visibleGuide() && inputIsOn());
}

// The first request comes while the guide of tasks is up and must leave the current step alone.
// The same request is taken once that guide has been answered and its step is over.
TEST_F(Director, StartsAnotherStepOnlyWhenNoneIsRunning) {
    open({tasks, achievements});
    director().setTeachStep(achievements);
    EXPECT_EQ(director().m_curStep, tasks);
    followGuide(game);
    game.wait(1);
    director().setTeachStep(achievements);
    director().isShowTeachPan = true;
    awaitGuide();
    EXPECT_EQ(director().row().step, achievements);
}

TEST_F(Director, SavesTheUpgradeLessonAsSoonAsItSpendsCoins) {
    profile().m_curGqNuM = 1;
    open({upgrade}, 4);
    for (int subStep = 0; subStep < 3; ++subStep) {
        EXPECT_FALSE(profile().isStepFinished(upgrade));
        awaitGuide();
        // Removing the save before each click means that a file found afterwards was written by
        // that click. Only the third click, sub-step 2, may write one, although a fourth sub-step
        // is still to come.
        std::filesystem::remove(game.dataFolder() + "/0/gameDate.assets");
        director().clickTeach();
        EXPECT_EQ(std::filesystem::exists(game.dataFolder() + "/0/gameDate.assets"), subStep == 2);
    }
    EXPECT_TRUE(profile().isStepFinished(upgrade));
}

TEST_F(Director, ARowMayPointWithoutTheChefAndHerBubble) {
    // The row is changed in the loaded table before the scene opens, so that the guide is made
    // from the changed row.
    GameData::instance->teachData.at(steak).at(0).rolePos = 2;
    open({steak});
    game.wait(1);
    const GuidView& guide = awaitGuide();
    EXPECT_FALSE(guide.m_Role->shown() || guide.m_tip->shown());
    EXPECT_TRUE(guide.xuxian->shown());
}

// The steak lesson's first two rows put the bubble above and to the right of the chef on the left, over the card.
TEST_F(Director, TheChefAndHerBubbleKeepClearOfTheTargetAndOfWhatTheWordsName) {
    buttonAt = {300, -220};
    open({steak}, 2, -1, {{"card"}});
    // open() gives both cues the card as a named spot. Clearing the second row's names leaves the
    // card protected at sub-step 0 only, so the bubble must avoid it there and may return to its
    // usual place over it at sub-step 1.
    director().m_TeaccList.at(0).named.at(1).clear();
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named);
        followTo(named ? 0 : 1);
        const GuidView& guide = awaitGuide();
        game.wait(1);
        const Rect bubble = guide.m_tip->canvasRect(), chef = guide.chefBody->canvasRect();
        EXPECT_EQ(bubble.overlaps(card->canvasRect()), !named);
        EXPECT_FALSE(chef.overlaps(button->canvasRect()) || bubble.overlaps(button->canvasRect()));
        EXPECT_FALSE(bubble.overlaps(chef));
    }
}

// Both taps reach the button, which its own counter shows, but only the first may move the lesson
// on, from sub-step 0 to 1.
TEST_F(Director, ASkipButtonSkipsOnce) {
    open({carrot}, 3);
    director().isCompleete = false;
    button->onTap(button->add<skipTeach>(), &skipTeach::keySkipTeach);
    for (int round = 0; round < 2; ++round) {
        awaitGuide();
        game.tap(*button);
    }
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(director().m_teachNum, 1);
}

// The first tap falls on the button itself and the second, after 0.6 seconds, well away from it.
// The second still dismisses the guide, and the button hears neither.
TEST_F(Director, ATapTooSoonToHaveReadTheGuideIsIgnored) {
    open({tasks});
    game.tap(Vec2(0, 0));
    EXPECT_TRUE(visibleGuide());
    game.wait(0.6);
    game.tap(Vec2(300, 200));
    EXPECT_FALSE(visibleGuide());
    EXPECT_EQ(taps, 0);
}

// Opens the scene without lessons and raises guides by hand, so that no director takes part.
class Guide : public Director {
protected:
    GuidView& raise() { return instantiate(buildGuide, *engine().scene().canvas).get<GuidView>(); }
    GuidView& frameButton() {
        GuidView& guide = raise();
        guide.setTargetObject(*button, *engine().scene().canvas, false);
        return guide;
    }
};

// The button reaches 50 by 30 from its centre and the hole 70 by 50, a margin of 20 on each side.
// The button is stretched after it has been framed, so that it lies under all three touches and
// only the guide can stop them. A touch at 45 is on the framed target, 60 is in the margin and 300
// is outside the hole.
TEST_F(Guide, LetsTouchesThroughOnTheTargetButNotInTheHolesMargin) {
    open({});
    const GuidView& guide = frameButton();
    EXPECT_EQ(guide.mMaskPanel->hole(), (Rect{{-70, -50}, {70, 50}}));
    button->stretch();
    for (const auto& [x, passes] : {std::pair{45, true}, {60, false}, {300, false}}) {
        taps = 0;
        game.tap(Vec2(x, 0));
        EXPECT_EQ(taps, passes) << x;
    }
}

// At (500, 0) the button spans 450 to 550 and runs off the right of the screen. The frame is held
// inside the screen, while the hole stays centred on the button.
TEST_F(Guide, KeepsItsWholeFrameOnTheScreenAndItsHoleOnTheTarget) {
    open({});
    const Rect screen = Rect::around({}, canvasSize);
    for (const Vec2 edge : {Vec2(500, 0), Vec2(-480, -270), Vec2(0, 290)}) {
        button->setPosition(edge);
        const GuidView& guide = frameButton();
        const Rect frame = guide.xuxian->canvasRect();
        EXPECT_TRUE(screen.contains(frame.min) && screen.contains(frame.max)) << edge.x << ", " << edge.y;
        EXPECT_EQ(guide.mMaskPanel->hole().center(), edge);
        EXPECT_TRUE(frame.contains(screen.intersection(button->canvasRect()).center()));
    }
}

TEST_F(Guide, StopsNothingUntilItHasATarget) {
    open({});
    raise();
    game.tap(Vec2(0, 0));
    EXPECT_EQ(taps, 1);
}

// A framed button would have given a hole 140 wide at (200, 100). The hole stays 150 wide in the
// middle instead, as it was before the target was set.
TEST_F(Guide, DoesNotMoveToATargetThatIsBeingTweened) {
    open({});
    tween::scale(button->setPosition(Vec2(200, 100)), 2, 5);
    const Rect hole = frameButton().mMaskPanel->hole();
    EXPECT_EQ(hole.center(), Vec2(0, 0));
    EXPECT_NEAR(hole.size().x, 150, 0.01);
}

// updateClip() starts the hole at 1540, eleven times its final width of 140, and it closes to that
// within a second.
TEST_F(Guide, ZoomsInOnItsTarget) {
    open({});
    GuidView& guide = frameButton();
    game.wait(1);
    guide.updateClip();
    EXPECT_NEAR(guide.mMaskPanel->hole().size().x, 1540, 0.1);
    game.wait(1);
    EXPECT_NEAR(guide.mMaskPanel->hole().size().x, 140, 0.1);
}

TEST_F(Guide, TheFirstTouchOnTheFirstOrderCompletesItsSubStep) {
    open({firstSundae}, 3);
    followTo(1);
    // Hidden so that it cannot be what takes the touch. The press alone, before any release, must
    // move the count from 1 to 2.
    visibleGuide()->tapAnywhere->hide();
    game.press({0, 0});
    EXPECT_EQ(director().m_teachNum, 2);
}

TEST_F(Guide, KeepsABubbleHiddenThatIsNotOnTheChefsSide) {
    open({});
    for (const auto& [tip, shown] : {std::pair{TIPPOS_ZUOXIA, true}, {TIPPOS_YOUSHANG, false}}) {
        GuidView& guide = frameButton();
        guide.m_tipPos = tip;
        game.wait(1);
        // The flag compares as 1 or 0, so a hidden bubble is one scaled to nothing.
        EXPECT_EQ(guide.m_tip->scale().x, shown);
    }
}

}  // namespace
