// Every lesson, played in the real scenes by touches alone.

#include <fmt/core.h>

#include <filesystem>

#include "engine/ui/button.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/plate_row.hpp"
#include "lesson_test.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "tutorial/highlight_mask.hpp"

namespace {

using namespace lesson;

enum class Where { Restaurant, Map };
// Decides what is checked after the last row. Talking leaves no order to check, Served means that
// the lesson has already fed the guest, and OnThePlate leaves a finished dish that the test must
// still hand over.
enum class Ends { Talking, Served, OnThePlate };

struct Taught {
    const char* name;
    int step;
    int level;
    Where where = Where::Restaurant;
    Ends ends = Ends::Talking;
};
// Googletest takes the names of the parameterised tests from this, so each name must be unique and
// made of letters, digits and underscores only.
void PrintTo(const Taught& taught, std::ostream* out) {
    *out << taught.name;
}

/// In the order in which a player meets them. A new profile has the boosters' lesson behind it.
const Taught curriculum[] = {
    {"firstSundae", firstSundae, 0, Where::Restaurant, Ends::Served},
    {"upgrade", upgrade, 1, Where::Map},
    {"combo", combo, 2},
    {"costumes", costumes, 3, Where::Map},
    {"toppings", toppings, 3, Where::Restaurant, Ends::Served},
    {"angerRule", angerRule, 4},
    {"timeLimit", timeLimit, 5},
    {"discarding", discarding, 6},
    {"achievements", achievements, 7, Where::Map},
    {"likes", likes, 7},
    {"discardRule", discardRule, 7},
    {"tasks", tasks, 9, Where::Map},
    {"restaurant", restaurant, 12, Where::Map},
    {"steak", steak, 20, Where::Restaurant, Ends::Served},
    {"wine", wine, 21, Where::Restaurant, Ends::Served},
    {"sideDish", sideDish, 22, Where::Restaurant, Ends::Served},
    {"burnRule", burnRule, 23},
    {"burntFood", burntFood, 24},
    {"pasta", pasta, 25, Where::Restaurant, Ends::OnThePlate},
    {"pepperSauce", pepperSauce, 27, Where::Restaurant, Ends::Served},
    {"seafood", seafood, 40, Where::Restaurant, Ends::Served},
    {"carrot", carrot, 41, Where::Restaurant, Ends::Served},
    {"lobster", lobster, 43, Where::Restaurant, Ends::Served},
    {"sushi", sushi, 60, Where::Restaurant, Ends::OnThePlate},
    {"salmon", salmon, 61, Where::Restaurant, Ends::OnThePlate},
};

class Pupil : public LessonTest {
protected:
    // Opens the place where the lesson is given. The map is opened without the level, so the
    // profile must already stand at it.
    void visit(Where where, int level) { where == Where::Map ? game.open("map") : openStage(game, level); }

    /// Waits for the guide of a row of the step's table, closing the wardrobe's notice if that is in the way.
    void awaitRow(int step, int row) {
        if (game.visible("purchased")) game.tapWhenReady("purchased/ok");
        const auto shown = [] { return visibleGuide() != nullptr; };
        game.untilTrue(shown, Driver::usualLimit, fmt::format("the guide of row {} of step {}", row, step));
        // A failed ASSERT leaves only this function, so learn() looks for fatal failures itself
        // before it goes on to another row.
        ASSERT_EQ(std::pair(director().m_curStep, director().row().id), std::pair(step, row));
    }

    /// Follows a lesson from its first row up to another, calling `atGuide` before it answers each.
    void learn(
        int step, const std::function<void()>& atGuide = [] {}, int rows = -1) {
        // A negative count stands for the whole table. A count of 0 answers nothing, and 5 answers
        // rows 0 to 4 and leaves the guide of row 5 to come.
        if (rows < 0) rows = int(tables().teachData.at(step).size());
        for (int row = 0; row < rows && !HasFatalFailure(); ++row) {
            SCOPED_TRACE(fmt::format("step {}, row {}", step, row));
            awaitRow(step, row);
            // The reference turns empty when its guide is destroyed. The wait below therefore ends
            // either when this guide is gone or when another has taken its place.
            const Ref<GuidView> guide = visibleGuide();
            atGuide();
            followGuide(game);
            game.untilTrue([&] { return !guide || guide != visibleGuide(); }, 3, "the guide to take its answer");
            game.step();
            afterAnswer();
        }
    }
    // Runs after each answered row, so that a fixture can interfere between two guides.
    virtual void afterAnswer() {}

    /// Lets a scene change that the lesson has begun come to its end.
    void settle() {
        // The second gives a scene change time to begin. Without it the check for the loading
        // scene could pass before that scene has come up.
        game.wait(1);
        game.untilTrue([this] { return game.scene() != "LoadingScene"; });
        game.step(2);
    }
};

// The curriculum.

class LongCurriculum : public Pupil, public testing::WithParamInterface<bool> {
protected:
    void expectClearGuide() {
        // Long enough for the hole to finish closing on its target, so that the places measured
        // are the final ones.
        game.wait(1.5);
        engine().layout();
        const GuidView& guide = *visibleGuide();
        const Rect hole = guide.mMaskPanel->hole();
        // The chef's body is taken as a box of 130 by 300 set 150 above the centre of her node, so
        // that only the part that counts as covering something is tested.
        const Rect chef = Rect::around(guide.m_Role->child("chef").canvasRect().center() + Vec2(0, 150), {130, 300});
        const Rect bubble = guide.m_tip->canvasRect();
        EXPECT_LT(lengthOf(hole.center() - director().target().canvasRect().center()), 1);
        EXPECT_GE(std::min(guide.mTarget->size().x, guide.mTarget->size().y), 32);
        EXPECT_FALSE(bubble.overlaps(hole));
        EXPECT_FALSE(chef.overlaps(hole));
        EXPECT_FALSE(chef.overlaps(bubble));
        EXPECT_THAT(game.textProblems(), testing::IsEmpty());
        // The guest is noted at the first guide that finds one in the restaurant and is then kept.
        // Looking again at later guides could pick up another guest, whose order the lesson does
        // not cook.
        if (!firstGuest && canting::instance && !canting::instance->m_curCustomer.empty()) {
            firstGuest = canting::instance->m_curCustomer.front();
        }
    }

    /// What the lesson cooks is what the stage's first guest orders.
    void expectFirstGuestFed(Ends ends) {
        // These lessons stop with the dish still on the plate, so a tap on the first dish serves
        // it before the order is checked.
        if (ends == Ends::OnThePlate) {
            game.wait(0.5);
            game.tap(kitchen::dishesOn(game.node("kitchen/plates")).at(0)->node());
        }
        game.wait(0.5);
        if (ends != Ends::Talking) {
            EXPECT_THAT(firstGuest->m_needFood, testing::IsEmpty());
        }
    }

    // Gives each lesson of this level and place in the curriculum's order, then visits the place
    // once more to see that nothing is left to teach.
    void attend(Where where, int level) {
        SCOPED_TRACE(fmt::format("level {}{}", level, where == Where::Map ? ", on the map" : ""));
        for (const Taught& taught : curriculum) {
            if (taught.level != level || taught.where != where) continue;
            // The first lesson begins in the scene that the launch itself leads to, so the
            // restaurant is not opened a second time for it.
            if (taught.step != firstSundae) visit(where, level);
            // Cleared so that a lesson cannot be judged by the guest of the one before.
            firstGuest = {};
            learn(taught.step, [this] { expectClearGuide(); });
            expectFirstGuestFed(taught.ends);
            EXPECT_TRUE(profile().isStepFinished(taught.step));
            settle();
            expectFreeToPlay();
        }
        // Nothing is taught twice, or where it does not belong.
        visit(where, level);
        // Each call waits a second before it looks. The restaurant is watched for ten, as a guide
        // there may come up only after play has begun.
        for (int second = 0; second < (where == Where::Map ? 1 : 10); ++second) expectFreeToPlay();
    }

    // The guest whose order the current lesson is to fill, or empty until a guide has found one.
    Ref<roleLogic> firstGuest;
};

TEST_P(LongCurriculum, TeachesANewPlayerEveryLessonOnceInItsOwnLevel) {
    if (GetParam()) speakChinese();
    game.launch();
    game.until("canting2");
    // The last lesson belongs to level 61, so the round goes one level further to see that nothing
    // follows it. It stops at the first failure, since each level builds on the profile left by
    // the one before.
    for (int level = 0; level <= 62 && !HasFailure(); ++level) {
        advanceToLevel(level);
        profile().lisShowQiandao = true;
        // At each level the map comes before the restaurant, which matches the curriculum: at
        // level 3 the costumes are taught before the toppings. Level 0 starts in the restaurant.
        if (level > 0) attend(Where::Map, level);
        attend(Where::Restaurant, level);
    }
    for (const teachItem& step : profile().m_teachStep) EXPECT_TRUE(step.isFinsh) << "step " << step.id;
}

INSTANTIATE_TEST_SUITE_P(Languages, LongCurriculum, testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// Players who do not do as they are told.

class LongMischief : public Pupil, public testing::WithParamInterface<Taught> {
protected:
    const Taught& taught = GetParam();
    // Seconds between an answer and the press of the back key. A negative value turns this off.
    double backAfter = -1;

    void begin() {
        launchFor(taught.step, taught.level);
        visit(taught.where, taught.level);
    }
    void expectLearnt() {
        settle();
        EXPECT_TRUE(profile().isStepFinished(taught.step));
        expectFreeToPlay();
    }

    void pressBackAndCancel() {
        game.back();
        game.wait(1);
        // The back key need not bring up the question whether to leave, so it is answered only if
        // it is there.
        if (game.visible("exit")) game.tapWhenReady("exit/no", 2);
        game.step(2);
    }
    void afterAnswer() override {
        if (backAfter < 0) return;
        game.wait(backAfter);
        pressBackAndCancel();
    }

    void tapAllAroundTheTarget() {
        const Rect target = visibleGuide()->mClip->canvasRect();
        // A grid of 15 by 9 points, with x from -490 to 490 and y from -260 to 260. Points inside
        // the target are left out, as a tap there would be the right answer.
        for (float x = -490; x < 512; x += 70) {
            for (float y = -260; y < 288; y += 65) {
                if (!target.contains({x, y})) game.tap(Vec2(x, y));
            }
        }
    }
};

TEST_P(LongMischief, StrayTapsTheBackKeyAndALongWaitLeaveEachGuideAsItWas) {
    begin();
    learn(taught.step, [this] {
        const Ref<GuidView> guide = visibleGuide();
        // A tap away from the target can be the answer to a row with isClick set, so those rows
        // are spared the stray taps.
        if (!director().row().isClick) tapAllAroundTheTarget();
        pressBackAndCancel();
        const double before = engine().time();
        game.wait(120);
        ASSERT_TRUE(guide && guide == visibleGuide());
        if (taught.where == Where::Restaurant) {
            // The guide holds the game's clock still, so two minutes of waiting must not add to
            // it.
            EXPECT_EQ(engine().time(), before) << "the guests are kept waiting";
        }
    });
    expectLearnt();
}

TEST_P(LongMischief, TheBackKeyCanBeCancelledBetweenGuides) {
    // While the answered guide lingers, and once it has gone and locked the input.
    for (const double delay : {0.0, 0.25}) {
        backAfter = delay;
        begin();
        // Gives the scene time to begin, so that the back key is also tried before the first
        // answer.
        game.wait(4);
        pressBackAndCancel();
        learn(taught.step);
        expectLearnt();
        game.close();
        // The first round has saved the lesson as finished. The second needs a player without that
        // save, and the game is closed first so that it no longer uses the folder.
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_P(LongMischief, QuittingAtAnyGuideLeavesTheLessonToRetakeOrDone) {
    begin();
    const SavedProfile beginner = profile();
    for (int row = 0; row < std::ssize(tables().teachData.at(taught.step)); ++row) {
        // Puts back only the saved part of the live profile, so each round starts from the same
        // beginner without another launch.
        static_cast<SavedProfile&>(profile()) = beginner;
        visit(taught.where, taught.level);
        learn(
            taught.step, [] {}, row);
        awaitRow(taught.step, row);
        // Quits with the guide still up, so what follows depends on what had been saved by then.
        game.restart();
        profile().lisShowQiandao = true;
        visit(taught.where, taught.level);
        // A lesson may be saved as finished before its last row, as the upgrade is once it has
        // spent coins. Then it must not return; otherwise it is taken again from row 0.
        if (!profile().isStepFinished(taught.step)) learn(taught.step);
        expectLearnt();
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, LongMischief, testing::ValuesIn(curriculum), testing::PrintToStringParamName());

// Lessons that meet a game they were not written for.

using Lessons = Pupil;

TEST_F(Lessons, TheUpgradeLessonWaitsBehindAWindowThatTheMapOpensOnArrival) {
    // Each hint is a flag that makes the map open a window on arrival, paired with the button that
    // closes that window.
    const std::pair<bool MainManagerControll::*, const char*> arrivals[] = {
        {&MainManagerControll::m_isShowNext, "levelPanel/close"},
        {&MainManagerControll::m_isShowUpgrade, "upgrades/body/close"}};
    launchFor(upgrade, 1);
    for (const auto& [hint, close] : arrivals) {
        profile().m_teachStep[upgrade].isFinsh = false;
        app().*hint = true;
        app().m_showCantingType = RESTAURANT_TYPE_BINGJILING;
        game.open("map");
        game.tapWhenReady(close);
        learn(upgrade);
        game.until("canting2");
    }
}

TEST_F(Lessons, TheUpgradeLessonLetsGoOfAPlayerWhoHasNoEnergyToStart) {
    launchFor(upgrade, 1);
    game.open("map");
    profile().m_power = 0;
    // With the last refill set to now, no time has passed for which energy could be given back.
    profile().m_lastPowerTime = game.now();
    learn(
        upgrade, [] {}, 5);
    game.tapWhenReady("needEnergy/close");
    // Reaching the shop shows that no guide covers the map any longer.
    game.tapWhenReady("hud/shop");
}

TEST_F(Lessons, ThePlayerWhoCannotPayForTheCapStillLeavesTheWardrobe) {
    launchFor(costumes, 3);
    // Without money the purchase in the first five rows fails. The lesson must still go on to row
    // 5, which leads back to the map.
    profile().m_curMoney = 0;
    game.open("map");
    learn(
        costumes, [] {}, 5);
    game.tapWhenReady("needMoney/close");
    awaitRow(costumes, 5);
    followGuide(game);
    game.until("map");
    expectFreeToPlay();
}

TEST_F(Lessons, AnUnfinishedBoosterLessonRunsWhenItsLevelsPanelOpens) {
    launchFor(boosters, 6);
    game.open("map");
    expectFreeToPlay();
    game.tapWhenReady("gqPawn/6");
    learn(boosters);
    expectFreeToPlay();
}

TEST_F(Lessons, ThePointerOnTheSecondLevelMakesWayForItsPanel) {
    launchAtLevel(1);
    // No lesson is left after this launch, so the guide awaited below comes from this pointer to
    // the next level and not from a step.
    profile().m_NextGqNum = 2;
    game.open("map");
    awaitGuide();
    EXPECT_FALSE(game.canTap("hud/shop"));
    followGuide(game);
    game.tapWhenReady("levelPanel/start");
    game.until("canting2");
    game.wait(5);
    expectFreeToPlay();
}

TEST_F(Lessons, ARuleIsNotTaughtInAStageThatLacksIt) {
    launchFor(burnRule, 23);
    app().m_curGq = &profile().m_gq[23];
    // The player stands at level 23 with the lesson open, but the stage is taken from the record
    // for 22. The ASSERT below first makes sure that the rule really is missing there.
    app().currLevelIndex = stageRecordOf(22, 0);
    game.open("canting1");
    game.wait(6);
    ASSERT_FALSE(game.visible("status/rule"));
    EXPECT_FALSE(followGuide(game));
    EXPECT_EQ(engine().timeScale, 1);
    EXPECT_TRUE(game.canTap("bin0"));
}

TEST_F(Lessons, AGuideWaitsForAKettleThatIsSlowerThanThePot) {
    launchFor(seafood, 40);
    // Set before the stage opens, so that the pot is already the faster of the two when cooking
    // starts. The guide of row 5 must still wait until the dish holds both foods.
    profile().m_DeviceLev[DEVICE_ZHUGUO3] = 3;
    openStage(game, 40);
    followTo(5);
    EXPECT_EQ(kitchen::dishesOn(game.node("kitchen/plates")).at(0)->m_curFood.size(), 2u);
}

TEST_F(Lessons, ADoubleTapDoesNotBinTheDishThatTheLessonNeeds) {
    launchFor(steak, 20);
    openStage(game, 20);
    followTo(3);
    // The place is noted before the first tap, since that tap may take the guide away and the
    // second must land on the same spot.
    const Vec2 spot = visibleGuide()->mClip->canvasRect().center();
    game.tap(spot);
    game.tap(spot);
    followTo(4);
    EXPECT_FALSE(canting::instance->isDiuQi);
}

TEST_F(Lessons, OneWhoseNextGuideNeverComesHandsTheGameBack) {
    launchFor(steak, 20);
    openStage(game, 20);
    followTo(1);
    followGuide(game);
    game.wait(1);
    // Takes away the food that the next guide waits for, so that it can never come up. The input
    // is locked at that moment and must be released without help, with the lesson left unfinished.
    game.node("slot1/food/steak").destroy();
    EXPECT_FALSE(engine().scene().input->enabled());
    game.untilTrue([] { return engine().scene().input->enabled(); });
    expectFreeToPlay();
    EXPECT_FALSE(profile().isStepFinished(steak));
}

TEST_F(Lessons, ReadyMadeSundaesAreServedOnlyInTheirTurn) {
    launchFor(toppings, 3);
    openStage(game, 3);
    followTo(1);
    Node& chips = game.node("spot0/sundae/layers").child(3);
    EXPECT_FALSE(chips.active());
    followTo(2);
    EXPECT_TRUE(chips.active());

    // With the guide out of the way, neither is taken before its sub-step.
    const Ref<roleLogic> guest = canting::instance->m_curCustomer.at(0);
    // Calls the buttons directly, because a touch would be stopped by the guide. The order stays
    // 4, 1, 0 until the sub-steps reach the serving, after which 4 is gone.
    for (const char* spot : {"spot0/sundae", "spot1/sundae"}) game.node(spot).get<Button>().tapped();
    EXPECT_THAT(guest->m_needFood, testing::ElementsAre(4, 1, 0));
    followTo(4);
    EXPECT_THAT(guest->m_needFood, testing::ElementsAre(1, 0));
}

TEST_F(Lessons, TheKiwiSundaeGoesInTheBinOnlyWhenTheGuideAsks) {
    launchFor(discarding, 6);
    openStage(game, 6);
    // The reference turns empty when the sundae is destroyed, which is how the test sees that it
    // has gone in the bin. It must outlast the tap made before the guide.
    const Ref<Node> sundae = game.node("spot0/sundae");
    game.tapWhenReady("spot0/sundae");
    awaitGuide();
    ASSERT_TRUE(sundae);
    followTo(1);
    EXPECT_FALSE(sundae);
}

}  // namespace

TEST_F(Lessons, ATapOutsideTheHoleMakesTheFrameAndTheHandJumpAndDoesNothingElse) {
    launchAtLevel(1);
    profile().m_teachStep.at(upgrade).isFinsh = false;
    game.open("map");
    GuidView& guide = awaitGuide();
    // Lets the opening movement end, so that the scales noted are those at rest, to which the
    // frame and the hand must return exactly.
    game.wait(2);
    const Vec3 frame = guide.xuxian->scale(), hand = guide.mArrow->scale();
    game.tap(game.node("hud/shop").canvasRect().center());
    game.wait(0.1);
    EXPECT_GT(guide.xuxian->scale().x, frame.x);
    EXPECT_GT(guide.mArrow->scale().x, hand.x);
    game.wait(1);
    EXPECT_EQ(visibleGuide(), &guide);
    EXPECT_EQ(guide.xuxian->scale(), frame);
    EXPECT_EQ(guide.mArrow->scale(), hand);
    EXPECT_EQ(director().m_teachNum, 0);
}
