/*
 * Each test starts in a stage with a 40-second limit and judges a pause by whether the level's
 * remaining time falls while game time passes. The pause panel, exit dialog, shop and revive offer
 * are driven by taps on node paths, and the effects are read from the profile, the engine's time
 * scale and the driver's journal.
 */
#include "stage_test.hpp"

namespace {

class Pausing : public StageTest {
protected:
    void SetUp() override { play({.limit = GQCONDITION_TIME, .limitAmount = 40}); }

    // The first second lets a panel finish sliding in or out, because time stops only once the
    // slide is over. A call uses up to two of the stage's 40 seconds.
    bool clockRuns() {
        game.wait(1);
        const float before = level().m_gqLimitNum;
        game.wait(1);
        return level().m_gqLimitNum < before;
    }
    // pause() sits through an advert, but the tests that reach the panel another way do not, so
    // they keep adverts from coming at all.
    void noAdverts() { game.setAdverts(platform::AdvertBehaviour::failToLoad); }
};

TEST_F(Pausing, StopsTheClockAndShowsAnAdvertEveryOtherTime) {
    // The journal keeps a running total: the first pause shows an advert (1), the second shows
    // none (still 1), the third shows another (2).
    for (const std::size_t adverts : {1, 1, 2}) {
        pause();
        EXPECT_FALSE(clockRuns());
        EXPECT_EQ(game.journal().adverts.size(), adverts);
        game.tap("pausePanel/continue");
        EXPECT_TRUE(clockRuns());
    }
}

TEST_F(Pausing, ClosingThePanelAsItSlidesInLeavesTheStageRunning) {
    noAdverts();
    game.tap("status/pause");
    game.wait(0.2);
    // Proves that the tap below lands while the panel is still moving and time has not yet been
    // stopped.
    ASSERT_EQ(engine().timeScale, 1);
    game.tap("pausePanel/continue");
    EXPECT_TRUE(clockRuns());
    EXPECT_FALSE(game.visible("pausePanel"));
}

TEST_F(Pausing, APickedBoosterIsSpentOnceWhenPlayGoesOn) {
    profile().m_daojuNum[DAOJU_XIAOFEI] = 3;
    // The first round takes the count from 3 to 2. The second picks the same booster while it is
    // already active, and the count must stay at 2.
    for (int time = 0; time < 2; ++time) {
        pause();
        game.tap("pausePanel/dj2");
        EXPECT_TRUE(game.visible("dj2/get"));
        game.tap("pausePanel/continue");
        game.wait(1);
        EXPECT_EQ(profile().owned(DAOJU_XIAOFEI), 2);
        EXPECT_TRUE(game.visible("activeBoosters/dj2"));
    }
}

TEST_F(Pausing, QuittingSpendsNoPickAndFailsTheStage) {
    profile().m_daojuNum[DAOJU_BUHU] = 1;
    pause();
    game.tap("pausePanel/dj1");
    game.tap("pausePanel/quit");
    game.tapWhenReady("tip/no");
    game.tapWhenReady("pausePanel/quit");
    game.tapWhenReady("tip/yes");
    EXPECT_EQ(game.scene(), AllMap::LOADING);
    // The panel had stopped time, so quitting has to restore the scale before the next scene runs.
    EXPECT_EQ(engine().timeScale, 1);
    EXPECT_EQ(profile().owned(DAOJU_BUHU), 1);
    EXPECT_EQ(app().m_roleTarPos, 5);
    EXPECT_EQ(game.analyticsNames("missionFailed").size(), 1u);
}

TEST_F(Pausing, EachSwitchMutesItsOwnChannel) {
    pause();
    game.tap("pausePanel/music");
    EXPECT_TRUE(!app().isPlayBgMus && app().isPlayClip);
    EXPECT_TRUE(game.visible("music/off") && !game.visible("sound/off"));
    game.tap("pausePanel/sound");
    game.tap("pausePanel/music");
    EXPECT_TRUE(app().isPlayBgMus && !app().isPlayClip);
    EXPECT_TRUE(!game.visible("music/off") && game.visible("sound/off"));
}

TEST_F(Pausing, CancellingTheExitDialogPutsTheClockBackAsItWas) {
    noAdverts();
    game.back();
    // The second press comes with the dialog already up, and one "no" must still bring back a
    // running clock.
    game.back();
    EXPECT_FALSE(clockRuns());
    game.tap("exit/no");
    EXPECT_TRUE(clockRuns());

    // At 0.1 seconds the panel is still sliding and time runs; at 1.0 it has stopped. Either way,
    // cancelling must lead back to a paused game.
    for (const double pausedFor : {0.1, 1.0}) {
        game.tap("status/pause");
        game.wait(pausedFor);
        game.back();
        game.wait(1);
        game.tap("exit/no");
        EXPECT_FALSE(clockRuns()) << pausedFor;
        game.tap("pausePanel/continue");
        game.wait(1);
    }
}

TEST_F(Pausing, LeavingTheGameAsksForAReminderOfFullEnergy) {
    profile().m_power = 20;
    game.back();

    game.tap("exit/yes");
    EXPECT_FALSE(game.running());
    ASSERT_FALSE(game.journal().notices.empty());
    EXPECT_EQ(game.journal().notices[0].title, "Your energy is full.");
}

TEST_F(Pausing, AnEmptyBoosterLeadsToTheShopAndBack) {
    // prepare() leaves no boosters, so this tap opens the shop.
    game.tap("pudding");
    EXPECT_FALSE(clockRuns());
    game.tapWhenReady("shop/close");
    EXPECT_TRUE(clockRuns());

    pause();
    game.tap("pausePanel/dj0");
    game.tapWhenReady("shop/close");
    EXPECT_FALSE(clockRuns());
    EXPECT_TRUE(game.canTap("pausePanel/continue"));
}

TEST_F(Pausing, TheReviveWaitsWhileItsBoosterIsBought) {
    noAdverts();
    // Nobody is served, so the 40 seconds run out well within the 60 allowed here.
    game.tapWhenReady("revive/buy", 60);
    profile().grant(DAOJU_ADDTIME, 1);
    game.tapWhenReady("shop/close");
    game.tapWhenReady("pausePanel/continue");
    game.tapWhenReady("revive/use");
    EXPECT_TRUE(clockRuns());
}

}  // namespace
