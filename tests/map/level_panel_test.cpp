/*
 * Plays the panel that opens from a level or a special level, from the choice of stage and
 * boosters to the start and the way back. Each test prepares a level, edits the profile or the
 * tables, and arrives at the map before its first tap. The checks read the panel's nodes, the
 * shared profile and the app's record of the current choice. Levels and stages count from zero in
 * the data, while titles and star paths count from one.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "level/level_controller.hpp"
#include "map_test.hpp"

using namespace testing;

class LevelPanel : public MapTest {
protected:
    // Ends with a tap on the text itself, after copying it, so that the next term is asked for
    // from a fresh start.
    std::string tooltipOf(const std::string& term) {
        game.tap("body/limit/" + term);
        const std::string text = game.text("tooltips/des");
        game.tap("tooltips/des");
        return text;
    }
};

TEST_F(LevelPanel, LeadsIntoAStageAndBackWithAStarMoreAndTheNextLevelOffered) {
    prepare(4);
    makeEasy(stageOf(4, 0), stageRecordOf(4, 0));
    profile().m_daojuNum[DAOJU_XIAOFEI] = 2;
    arrive();
    tapLevel(4);
    press("select/dj2");
    start("levelPanel");
    EXPECT_EQ(game.scene(), AllMap::BINGJILING);
    EXPECT_TRUE(profile().isBoosterActive(DAOJU_XIAOFEI));
    EXPECT_EQ(profile().owned(DAOJU_XIAOFEI), 1);
    // A start costs 3 energy: 50 at full leaves 47.
    EXPECT_EQ(profile().m_power, 47);

    profile().isPingLun = profile().isChongqian = true;
    serveTheCone();
    game.tapWhenReady("success/next");
    game.until("map");
    game.wait(1);
    // Level 4 was won, so index 5 is offered, and its title is one higher.
    EXPECT_EQ(game.text("levelPanel/title"), "Level 6");
    EXPECT_FALSE(app().m_isShowNext);
    press("levelPanel/close");
    EXPECT_EQ(map().m_curSelectIdx, 5);
    EXPECT_TRUE(game.visible("gqPawn/4/star/1"));
    EXPECT_FALSE(game.visible("gqPawn/4/star/2"));
    // The count includes the star just won, 12 and 1, and the energy below is still 47, so coming
    // back charges nothing more.
    EXPECT_EQ(profile().m_cantingLockStar[1], 13);
    EXPECT_EQ(profile().m_power, 47);
}

TEST_F(LevelPanel, ChoosesTheHintedOrTheHighestOpenStageAndHandsOverEachChoice) {
    prepare(3);
    // Stage 0 is cleared, stage 1 open and stage 2 locked, so the panel has to choose stage 1. Its
    // record is 1 * 3 + 1 = 4, and stage 0 of the same level is record 3.
    profile().m_gq[1] = {1, stageCleared, stageOpen, stageLocked};
    arrive();
    tapLevel(1);
    EXPECT_EQ(app().currLevelIndex, 4);
    EXPECT_EQ(game.node("content/slider/Fill").image().fillAmount, 0.5f);
    // The third star belongs to the locked stage, so a tap at its position must leave the choice
    // at 1.
    game.tap(Vec2(game.node("content/star/3").worldPosition()));
    EXPECT_EQ(app().m_curGqId, 1);
    game.tap("content/star/1");
    EXPECT_EQ(std::tuple(app().m_curGq, app().m_curGqId, app().currLevelIndex), std::tuple(&profile().m_gq[1], 0, 3));
    EXPECT_EQ(game.text("content/tip"), stageOf(1, 0).name);
    press("levelPanel/close");

    // The hint names stage 1 and counts for one opening. The second opening of the same level
    // falls back to the highest open stage, 2.
    app().m_currResetGqBig = 1;
    tapLevel(2);
    EXPECT_EQ(app().m_curGqId, 1);
    press("levelPanel/close");
    tapLevel(2);
    EXPECT_EQ(app().m_curGqId, 2);
}

TEST_F(LevelPanel, ShowsAndExplainsTheTermsOfEachStage) {
    prepare(1);
    const TextKey_Idx goals[] = {key_zhuanqujinbi, key_xuyaopanzitongguan, key_xuyaozan};
    const TextKey_Idx rules[] = {key_jinzhishaojiao, key_jinzhidiulaji, key_buyaorangkerenshengqi};
    // Each stage gets its own goal, number and rule, so a panel that kept the terms of the stage
    // before would fail. Only stage 0 is limited by time, and only there is the limit shown.
    for (int i = 0; i < 3; ++i) {
        stageOf(0, i).gqTarget[0] = i;
        stageOf(0, i).gqTargetNum = 70 + i;
        stageOf(0, i).failedStop = i + 1;
        stageOf(0, i).fqLimit = i == 0 ? GQCONDITION_TIME : GQCONDITION_NUM;
    }
    // Zero stands for no rule, and the panel then hides that term.
    stageOf(1, 0).failedStop = 0;
    arrive();
    tapLevel(0);
    for (int i = 0; i < 3; ++i) {
        press("content/star/" + std::to_string(i + 1));
        EXPECT_EQ(game.text("limit/target/num"), std::to_string(70 + i));
        EXPECT_EQ(game.visible("content/limit/limit"), i == 0);
        EXPECT_EQ(tooltipOf("target"), textOf(goals[i]));
        EXPECT_EQ(tooltipOf("stop"), textOf(rules[i]));
    }
    press("levelPanel/close");
    tapLevel(1);
    EXPECT_FALSE(game.visible("content/limit/stop"));
}

TEST_F(LevelPanel, TheStarGateComesBeforeTheEnergyGateAndFindsAnUnfinishedLevel) {
    prepare(24);
    profile().m_gq[22].three = stageOpen;
    profile().m_gq[3].three = stageOpen;
    stageOf(24, 0).unlockStart = 15;
    // One short of the 3 that a start costs. The clock is set to now so that no energy is due
    // while the test runs.
    profile().m_power = 2;
    profile().m_lastPowerTime = game.now();
    arrive();
    tapLevel(24);
    EXPECT_EQ(game.text("needStars/num"), "12/15");
    press("needStars/find");
    EXPECT_FALSE(game.visible("levelPanel"));
    // Finding a level leads on to the energy gate, so this popup appears where the level panel
    // otherwise would.
    press("needEnergy/getEnergy");
    EXPECT_FALSE(game.visible("needEnergy"));
    EXPECT_FALSE(game.canTap("hud/upgrade")) << "the energy popup covers the map";

    // Exactly the price of a start, which is enough to get past the energy gate. Levels 3 and 22
    // both have an open third stage, and the title shows that 22 is the one found.
    profile().m_power = 3;
    arrive();
    tapLevel(24);
    press("needStars/find");
    EXPECT_EQ(game.text("levelPanel/title"), "Level 23");
}

TEST_F(LevelPanel, AStartChargesOnceAndRestartsTheEnergyClockOnlyFromFull) {
    // Energy before, whether the costume is worn, energy after, and whether the clock restarts.
    // From 50 the start leaves 47 and restarts the clock, from 49 it leaves 46 and the clock runs
    // on, and the costume keeps 20 at 20.
    const std::tuple<int, bool, int, bool> cases[] = {
        {50, false, 47, true}, {49, false, 46, false}, {3, false, 0, false}, {20, true, 20, false}};
    prepare(2);
    for (const auto& [energy, tireless, left, restarts] : cases) {
        profile().m_clothData[11] = tireless;
        profile().m_power = energy;
        const DateTime anchor = profile().m_lastPowerTime = game.now();
        app().m_roleTarPos = 2;
        arrive();
        tapLevel(2);
        EXPECT_EQ(game.visible("levelPanel/start/cost"), !tireless);
        // The events pile up over the cases, so each case compares with the count just before its
        // own start.
        const auto begun = game.analyticsNames("missionBegun").size();
        game.doubleTap("levelPanel/start");
        EXPECT_EQ(profile().m_power, left);
        EXPECT_EQ(profile().m_lastPowerTime != anchor, restarts) << energy;
        EXPECT_EQ(game.analyticsNames("missionBegun").size(), begun + 1);
        EXPECT_EQ(app().m_roleTarPos, -1);
    }
}

TEST_F(LevelPanel, PicksCostNothingUntilTheStartAndAMissingBoosterLeadsToTheShop) {
    prepare(2);
    profile().m_daojuNum[0] = 1;
    profile().m_daojuNum[1] = 0;
    arrive();
    tapLevel(2);
    press("select/dj0");
    EXPECT_TRUE(game.visible("dj0/get_jiao"));
    game.doubleTap("select/dj1");
    game.wait(1);
    EXPECT_FALSE(profile().isUseDj1);
    press("shop/close");  // the path names one node, so there is one shop

    // The count changes behind the open panel, and a single step has to bring it to the screen.
    profile().m_daojuNum[1] = 4;
    game.step();
    EXPECT_EQ(game.text("select/dj1/num"), "4");
    // Closing drops the pick of booster 0, and the one owned is still there.
    press("levelPanel/close");
    EXPECT_FALSE(profile().isUseDj0);
    EXPECT_EQ(profile().owned(0), 1);
}

TEST_F(LevelPanel, ASpecialLevelIsItsOwnStageWhateverWasChosenBefore) {
    prepare(25);
    guanqia& special = data().SpeciallevelData.at(1000);
    makeEasy(special, 1000);
    special.specialRewardNum = {7, 0, 0};
    // Gives the ordinary stage another goal than the special one, so that terms left over from the
    // panel opened first would show in the tooltip.
    stageOf(24, 2).gqTarget[0] = GQTARGET_ZAN;
    arrive();
    EXPECT_FALSE(sight("special1001").active());
    tapLevel(24);
    press("levelPanel/close");

    tapSight("special1000");
    EXPECT_EQ(tooltipOf("target"), textOf(key_xuyaopanzitongguan));
    start("specialPanel");
    EXPECT_EQ(game.scene(), AllMap::BINGJILING);
    EXPECT_EQ(app().m_curGqId, 0);
    EXPECT_TRUE(game.visible("kitchen/bin16")) << "the parlour's last ingredient";
    serveTheCone();
    EXPECT_EQ(profile().m_specialGq.at(1000).one, stageOpen);
    EXPECT_EQ(profile().m_curRmb, 7);
    EXPECT_EQ(profile().m_power, 47);
}

TEST_F(LevelPanel, ASpecialLevelOpensWithoutEnergyButStartsOnlyWithItOrTheCostume) {
    prepare(15);
    profile().m_power = 2;
    profile().m_lastPowerTime = game.now();
    arrive();
    tapSight("special1000");
    press("specialPanel/start");
    press("needEnergy/close");
    EXPECT_EQ(game.scene(), "map");
    // The costume is put on while the panel is open, so the press itself has to look at it. The
    // start then leaves the 2 energy alone.
    profile().m_clothData[11] = true;
    start("specialPanel");
    EXPECT_EQ(profile().m_power, 2);
}
