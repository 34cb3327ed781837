/*
 * Checks how a running profile handles energy, idle income, daily tasks, sign-ins, boosters,
 * counts and adverts. The tests set fields of the live profile, move the game's clock or step
 * frames, and read back the outcome. Skipping time only makes things due; energy, for one, is paid
 * out by the frames that follow.
 */
#include <climits>
#include <set>

#include "framework/framework_test.hpp"

using testing::ElementsAre;

namespace {

class Profile : public FrameworkTest {
protected:
    void SetUp() override { launchIntoEmptyScene(); }

    static int progressOf(achieveTarget target) { return profile().m_achieveList.at(target).curVal; }
};

TEST_F(Profile, EnergyComesBackOnePointAFrameUpToTheCap) {
    profile().m_power = 40;
    profile().m_lastPowerTime = game.now();
    // A point takes 120 seconds: after 54.5 the remaining 65.5 show as 01:05. Two hours later many
    // points are due, yet a frame pays one, so three frames lead from 40 to 43. At the cap of 50
    // the text is empty.
    game.skip(54.5);
    EXPECT_EQ(profile().getPowerAddTime(), "01:05");
    game.skip(2 * 3600);
    EXPECT_EQ(profile().getPowerAddTime(), "00:00");
    game.step(3);
    EXPECT_EQ(profile().m_power, 43);
    game.step(20);
    EXPECT_EQ(profile().m_power, 50);
    EXPECT_EQ(profile().getPowerAddTime(), "");
}

TEST_F(Profile, AClockPutBackByWholeHoursDoesNotStallEnergy) {
    profile().m_power = 10;
    profile().m_lastPowerTime = game.now();
    game.skip(-5 * 3600);
    EXPECT_EQ(profile().getPowerAddTime(), "02:00");
    // This frame must come before the next skip, because it starts the wait afresh from the clock
    // that was put back. The 121 seconds then cover a single step of 120, so five frames still pay
    // one point.
    game.step();
    game.skip(121);
    game.step(5);
    EXPECT_EQ(profile().m_power, 11);
}

TEST_F(Profile, AClockPutBackByLessThanAStepShowsTheRealWait) {
    profile().m_power = 10;
    profile().m_lastPowerTime = game.now();
    // The last point now lies 90 seconds ahead, which makes the wait 120 + 90 = 210 seconds, or
    // 03:29 once a frame has passed. Only the two waits of 100 and 111 together exceed it.
    game.skip(-90);
    game.step();
    EXPECT_EQ(profile().getPowerAddTime(), "03:29");
    game.wait(100);
    EXPECT_EQ(profile().getPowerAddTime(), "01:49");
    EXPECT_EQ(profile().m_power, 10);
    game.wait(111);
    EXPECT_EQ(profile().m_power, 11);
}

TEST_F(Profile, IdleIncomeCountsEveryMinuteAndIsCapped) {
    chengJianData& ladder = GameData::instance->chengjianData[4];
    ladder.m_moneySpeed = {0, 3};
    ladder.m_maxMoney = {0, 400};
    game.skip(65 * 60);
    profile().getTimeMoney(4);
    EXPECT_EQ(profile().m_curMoney, 500) << "a restaurant of level 1 earns nothing";

    profile().m_cantingLevel[4] = 2;
    // Level 2 earns 3 a minute, and collecting nothing at level 1 did not restart the count, so 65
    // minutes give 195. After 135 more, 200 minutes make 600: the cap pays out 400 of it, while
    // the achievement stands at 600.
    EXPECT_EQ(profile().getTimeMoneyRes(4), 195);
    game.skip(135 * 60);
    profile().getTimeMoney(4);
    EXPECT_EQ(profile().m_curMoney, 900);
    EXPECT_EQ(progressOf(ACHNOCANTING_FOUR_SHOUHUOJINBI), 600);
    EXPECT_EQ(profile().getTimeMoneyRes(4), 0);

    profile().m_lastTime[3] = DateTime().text();
    EXPECT_EQ(profile().getTimeMoneyRes(4), 400);
}

TEST_F(Profile, EachDayDrawsTwoGeneralAndTwoRestaurantTasksThatAreUnlocked) {
    // This opens tasks 0, 1, 16 and 17, and the next line adds 81. Progress must exceed the
    // number: at 7, the 6 of task 81 is passed but the 7 of the others is not.
    for (auto& [id, task] : GameData::instance->dailyTaskData) task.unlockNum = id % 16 < 2 && id < 32 ? -1 : 7;
    GameData::instance->dailyTaskData[81].unlockNum = 6;
    profile().m_curGqNuM = 7;
    std::set<int> general, restaurant;
    for (int day = 1; day <= 20; ++day) {
        profile().isGetDailyTaskReward = true;
        game.skip(DateTime::secondsPerDay);
        profile().refreshDailyTask();
        auto& tasks = profile().dailyTask;
        EXPECT_TRUE(tasks[0].id != tasks[1].id && tasks[2].id != tasks[3].id);
        EXPECT_FALSE(profile().isGetDailyTaskReward);
        general.insert({tasks[0].id, tasks[1].id});
        restaurant.insert({tasks[2].id, tasks[3].id});

        // A second refresh on the same day must keep the tasks; a new draw would lose the 5 just
        // counted.
        profile().getDailyTask(tasks[2].id, 5);
        profile().refreshDailyTask();
        EXPECT_EQ(tasks[2].target, 5);
        EXPECT_EQ(tasks[3].target, 0);
    }
    EXPECT_THAT(general, ElementsAre(0, 1));
    EXPECT_THAT(restaurant, ElementsAre(16, 17, 81));
    EXPECT_EQ(progressOf(ACHNOCANTING_DEBGLU), 21);
}

TEST_F(Profile, AWeekOfSignInsPaysTheCalendarAndWrapsAround) {
    for (int day = 1; day <= 7; ++day) {
        ASSERT_FALSE(profile().m_isGetDailyReward);
        profile().getDailyReward(day == 3, true);
        if (day == 7) profile().getDailyReward(false, false);
        // The first restart stays on the same day, so the claim has to come back from the save.
        // The second is a day later, and the check at the top of the loop then needs the claim
        // cleared.
        game.restart();
        EXPECT_TRUE(profile().m_isGetDailyReward);
        game.restart(DateTime::secondsPerDay);
    }
    EXPECT_EQ(profile().m_curDailyRewDay, 1);
    EXPECT_EQ(profile().m_curMoney, 2000);
    EXPECT_EQ(profile().m_daojuNum, (std::map<int, int>{{0, 1}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 0}}));
}

TEST_F(Profile, APickedBoosterIsSpentOnceAndLastsOneScene) {
    profile().dailyTask[0] = {.id = DAILYTARGET_USEDJ3};
    profile().dailyTask[1] = {};
    profile().m_daojuNum[0] = profile().m_daojuNum[2] = 3;
    profile().isUseDj2 = true;
    profile().resetDaoJuUse();
    profile().isUseDj0 = profile().isUseDj2 = true;
    profile().reestDaoJuOnPlay();

    EXPECT_TRUE(profile().isBoosterActive(0) && !profile().isBoosterActive(1) && profile().isBoosterActive(2));
    EXPECT_EQ(profile().owned(0), 2);
    EXPECT_EQ(profile().owned(2), 2);
    EXPECT_EQ(profile().dailyTask[0].target, 2);
    EXPECT_EQ(progressOf(ACHNOCANTING_USEDJ_5), 1);
    EXPECT_EQ(progressOf(ACHNOCANTING_USEDJ_3), 0);
    EXPECT_THAT(game.analyticsNames("itemUsed"), ElementsAre("使用道具:双倍金币", "使用道具:魔法锅"));

    profile().clearBoosterPicks();
    profile().resetDaoJuUse();
    EXPECT_FALSE(profile().isBoosterActive(0) || profile().isBoosterActive(2));
}

TEST_F(Profile, CountsNeitherOverflowNorGoBelowZero) {
    profile().addCoins(INT_MAX);
    EXPECT_EQ(profile().m_curMoney, INT_MAX);
    profile().addDiamonds(-5);
    EXPECT_EQ(profile().m_curRmb, 0);
    profile().grant(DAOJU_ADDTIME, 2);
    // A spend that is not covered takes nothing, which is why spending the 2 still works
    // afterwards.
    EXPECT_FALSE(profile().spend(DAOJU_ADDTIME, 3));
    EXPECT_TRUE(profile().spend(DAOJU_ADDTIME, 2));
    EXPECT_EQ(profile().m_daojuNum[6], 0);
}

TEST_F(Profile, TheAdvertGuardTripsOnTooManyClicksOrNone) {
    struct Case {
        int shortViews, shortClicks, longViews, longClicks;
        bool allowed;
    };
    // The short count is judged from 10 views on and the long one from 50. Five clicks in 10 views
    // are too many and none in 50 too few, while 9 and 49 views decide nothing yet. Tripping also
    // sets the view counts back to zero.
    for (const Case c : {Case{10, 5, 0, 0, false}, {9, 5, 49, 0, true}, {10, 4, 50, 1, true}, {0, 0, 50, 0, false}}) {
        PlayerManager& p = profile();
        p.m_watchAdState = true;
        p.m_watchVideodTen = c.shortViews, p.m_clickInterstitialTen = c.shortClicks;
        p.m_watchInterstitialTimes = c.longViews, p.m_clickVedioTimes = c.longClicks;
        p.checkWatchAdState();
        EXPECT_EQ(p.m_watchAdState, c.allowed);
        EXPECT_EQ(p.m_watchVideodTen + p.m_watchInterstitialTimes == 0, !c.allowed);
    }
}

}  // namespace
