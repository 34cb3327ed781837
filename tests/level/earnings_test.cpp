/*
 * Checks what a serve brings: the price of the dish with its combo coins, then the tip and the
 * like that may follow a complete order. priceOfServing isolates the coins booked at the moment of
 * serving, and the tip is read as what has been added since. Tests that run through a table of
 * cases prepare once and set the values that vary again for each row before play, so nothing
 * carries over from the row before.
 */
#include "stage_test.hpp"

using testing::ElementsAre;

namespace {

class Earnings : public StageTest {
protected:
    // Relies on the price being booked before serve returns; a tip comes later and is not in the
    // result.
    int priceOfServing(int dish) {
        const int before = level().m_curMoney;
        serve(dish);
        return level().m_curMoney - before;
    }
};

TEST_F(Earnings, ACombosCoinsRiseToTheSixthServeAndStartOver) {
    // Nobody's order is completed, so no tip mixes with the prices.
    play({.limitAmount = 4, .guests = {{.order = {cone, cone, sundae}}}});
    untilSeated(4);
    std::vector<int> comboCoins, lights;
    // After the sixth serve the chain goes on as if that one had been its first: the seventh earns
    // 1 coin and shows two lights.
    for (int k = 0; k < 7; ++k) {
        comboCoins.push_back(priceOfServing(cone) - conePrice);
        lights.push_back(int(game.nodes("combo/light").size()));
    }
    EXPECT_THAT(comboCoins, ElementsAre(0, 1, 2, 3, 4, 5, 1));
    EXPECT_THAT(lights, ElementsAre(1, 2, 3, 4, 5, 1, 2));
    EXPECT_EQ(level().m_allCommboReward, 16);
    EXPECT_EQ(progressOf(ACHNOCANTING_COMMBO_5), 1);

    game.wait(3.1);
    EXPECT_FALSE(game.visible("combo/light"));
    EXPECT_EQ(priceOfServing(cone), conePrice);
}

TEST_F(Earnings, TheThirdServeOfAChain) {
    // A third serve has 2 combo coins, so a sundae of 30 brings 32. With doubled prices it is 2 ×
    // (30 + 4) = 68, and the popup shows the 4. The special customer pays 30 more for a sundae, 60
    // + 2 = 62, but a cone stays at 10 + 2 = 12.
    const struct {
        int kind;
        bool doublePrice;
        int costumeCoins, dish, price;
        const char* popup;
    } cases[] = {
        {0, false, 0, sundae, 32, "+2"},
        {0, true, 0, sundae, 68, "+4"},
        {0, true, 3, sundae, 80, "+7"},
        {SPECIALCUSTOMER_SHENGDANLAOREN, false, 0, sundae, 62, "+2"},
        {SPECIALCUSTOMER_SHENGDANLAOREN, false, 0, cone, 12, "+2"},
    };
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        profile().m_isUseDaoju[DAOJU_XIAOFEI] = c.doublePrice;
        data().clothData.at(0).commboMoney = c.costumeCoins;
        play({.guests = {{.order = {cone, cone, c.dish}, .kind = c.kind}}});
        untilSeated();
        serve();
        serve();
        EXPECT_EQ(priceOfServing(c.dish), c.price);
        game.wait(0.5);
        EXPECT_EQ(game.text("commbo/Text"), c.popup);
    }
}

TEST_F(Earnings, ADishHandedOutByALessonIsWorthItsComboCoinsAlone) {
    prepare();
    for (const bool doublePrice : {false, true}) {
        profile().m_isUseDaoju[DAOJU_XIAOFEI] = doublePrice;
        play({.guests = {{.order = {cone, cone, cone}}}});
        untilSeated();
        serve();
        serve();
        // Neither a plate nor a cone, a glass or a bowl: nothing to price but the third serve of the chain.
        Node& readyMade = level().node().addChild("readyMade");
        const int before = level().m_curMoney;
        // The third cone of the order is what lets a guest take this dish. With doubled prices the
        // 2 combo coins become 8, the same 8 that is in a sundae's 68 = 60 + 8.
        ASSERT_TRUE(level().getFood(readyMade, cone));
        EXPECT_EQ(level().m_curMoney - before, doublePrice ? 8 : 2);
    }
}

TEST_F(Earnings, TipsFollowPatienceAndCountTowardsACoinGoal) {
    // With 0.8 of the patience left the tip is paid in full: 20 + 2 + 5 = 27, and doubled 2 × (20
    // + 5) + 2 = 52. At 0.5 it is halved: 7.5 is paid as 7, and doubled as 14, while the goal
    // counts 15. At 0.25 the tip is gone and the 2 + 5 bonus coins remain.
    const struct {
        int tip;
        float patienceLeft;
        int costumeCoins, restaurantCoins;
        bool doublePrice;
        int earned, counted;
    } cases[] = {
        {20, 0.8f, 2, 5, false, 27, 27}, {20, 0.8f, 2, 5, true, 52, 52}, {15, 0.5f, 0, 0, false, 7, 7},
        {15, 0.5f, 0, 0, true, 14, 15},  {20, 0.25f, 2, 5, false, 7, 7},
    };
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earned);
        profile().m_isUseDaoju[DAOJU_XIAOFEI] = c.doublePrice;
        data().clothData.at(0).xiaofei = c.costumeCoins;
        data().chengjianData.at(1).m_addMoney[0] = c.restaurantCoins;
        play({.goal = GQTARGET_COIN, .guests = {{.patience = 20, .tip = c.tip}}});
        roleLogic& customer = untilSeated();
        // The dish gives back 4 s, and the tip is settled 1.5 s later.
        game.untilTrue([&] { return customer.timer <= c.patienceLeft * 20 - 2.5f; });
        // For 0.8 the cone is served at 13.5 s; plus 4, less 1.5, that settles the tip at 16 of 20
        // s.
        const int price = priceOfServing(cone);
        game.untilVisible("success");
        EXPECT_EQ(level().m_curMoney - price, c.earned);
        EXPECT_EQ(level().m_curTargetNum - price, c.counted);
    }
}

TEST_F(Earnings, TheTipDropsJustBelowThreeFifthsAndThreeTenthsOfPatience) {
    constexpr int patience = 20, fullTip = 20;
    // The ratio is a float, and the floats nearest 0.6 and 0.3 lie a hair above them, so 12 s and 6 s of 20 are still
    // in the upper band.
    const struct {
        float secondsLeft;
        int tip;
    } cases[] = {
        {12.02f, fullTip}, {12, fullTip}, {11.98f, fullTip / 2}, {6.02f, fullTip / 2}, {6, fullTip / 2}, {5.98f, 0},
    };
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        play({.goal = GQTARGET_COIN, .guests = {{.patience = patience, .tip = fullTip}}});
        roleLogic& customer = untilSeated();
        const int price = priceOfServing(cone);
        // The patience left is read on the first frame of paying, so it is set just before.
        game.untilTrue([&] { return customer.m_curState == CUSTOMERSTATE_GET; });
        // A set flag would mean that the patience has already been read, and the value written
        // next would come too late to test anything.
        ASSERT_FALSE(customer.isReadyGet);
        customer.timer = c.secondsLeft;
        game.untilVisible("success");
        EXPECT_EQ(level().m_curMoney - price, c.tip);
    }
}

TEST_F(Earnings, OnlyACompleteOrderWithHalfItsPatienceLeftEarnsALike) {
    play({.goal = GQTARGET_ZAN,
          .amount = 3,
          .limit = GQCONDITION_TIME,
          .limitAmount = 30,
          .guests = {{.patience = 20}, {.patience = 20}, {.order = {cone, sundae}, .patience = 99}, {.gap = 99}}});
    untilSeated(3);
    roleLogic& slow = *level().m_curCustomer[1];
    serve();
    // Served below 7 s, the second guest settles at about 7 + 4 - 1.5 = 9.5 of 20, under half. The
    // last cone goes to the third guest, who has patience to spare but still lacks the sundae, so
    // the first guest's like is the one that counts.
    game.untilTrue([&] { return slow.timer < 7; });
    serve();
    serve();
    game.untilVisible("revive");
    EXPECT_EQ(game.text("goal/num"), "1/3");
    EXPECT_EQ(progressOf(ACHNOCANTING_GETZAN), 1);
}

TEST_F(Earnings, AnOrderCompletedAsTheStageClosesStillTips) {
    play({.limit = GQCONDITION_TIME, .limitAmount = 10, .guests = {{.order = {cone, cone}, .tip = 20}, {.gap = 99}}});
    untilSeated();
    serve();
    game.untilTrue([] { return level().m_gqLimitNum < 0.3f; });
    // With under 0.3 s on the clock, the tip of this order is settled after the time has run out.
    serve();
    game.untilVisible("success");
    game.wait(5);
    EXPECT_EQ(level().m_curMoney, 2 * conePrice + 20);
    EXPECT_EQ(level().m_comOrder, 1);
}

TEST_F(Earnings, EachRestaurantCountsItsOwnDailyTasks) {
    prepare();
    const dailyTarget tasks[] = {DAILYTARGET_GETCOIN2000, DAILYTARGET_ONE_GETXIAOFEI300, DAILYTARGET_ONE_SELL_YUANTONG,
                                 DAILYTARGET_TWO_GQ3};
    for (int slot = 0; slot < 4; ++slot) profile().dailyTask[slot] = {tasks[slot], 0, false};
    // One cone and a tip of 6: the first task counts both, the second the tip alone, the third the
    // cone as one sale. The fourth stays at 0.
    play({.guests = {{.tip = 6}}});
    untilSeated();
    serve();
    game.untilVisible("success");
    std::vector<int> progress;
    for (const auto& [slot, task] : profile().dailyTask) progress.push_back(task.target);
    EXPECT_THAT(progress, ElementsAre(conePrice + 6, 6, 1, 0));
}

}  // namespace
