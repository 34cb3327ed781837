/*
 * Buys upgrades in the window on the map and checks what they cost, what they change in the
 * kitchen and which popup refuses them. The fixture overwrites the price tables, so the sums in
 * the tests follow from its numbers and not from the game's own. Coins, item levels and restaurant
 * levels live in the shared profile, while the selected item and tab are read from the window or
 * the app.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "map/upgrade_window.hpp"
#include "map_test.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace testing;

class Upgrades : public MapTest {
protected:
    /// Every upgrade of an item costs 300 and then 700.
    void prepare(int level, int coins) {
        // Must be qualified, because this overload hides the one it calls. It also comes first,
        // since the launch sets up the profile and the tables edited below.
        MapTest::prepare(level);
        profile().m_curMoney = coins;
        for (auto* table : {&data().foodUpgrade, &data().deciveUpgrade}) {
            for (auto& [id, row] : *table) {
                row.speedMoneyOne = {300};
                row.speedMoneyTwo = {700};
            }
        }
        for (auto& [id, ladder] : data().chengjianData) {
            // Entry 1 is what a restaurant at level 1 needs to rise to level 2, and entry 2 leads
            // from 2 to 3: 10 stars and 800 coins, then 12 stars and 900.
            ladder.m_needGq = {0, 10, 12};
            ladder.m_needMoney = {0, 2000, 2000};
            ladder.m_needCustomer = {0, 60, 60};
            ladder.m_upgradeNeedMoney = {0, 800, 900};
        }
    }
    void openTab(const std::string& tab) {
        arrive();
        press("hud/upgrade");
        press(tab);
    }
    // Looks the window up at each call, as a new arrival replaces the map it belongs to.
    static upgradeView& window() { return map().node().get<upgradeView>(); }
};

// The 1400 coins are spent to the last: 300 for the food, 300 for the appliance and 800 for the
// restaurant. Each purchase then has its own trace in the kitchen.
TEST_F(Upgrades, WhatIsBoughtIsFoundInTheKitchen) {
    prepare(4, 1400);
    makeEasy(stageOf(4, 0), stageRecordOf(4, 0));
    data().foodUpgrade.at(FOODTYPE_YUANTONGBINGJILING).money = {10, 25, 40};
    data().deciveUpgrade.at(DEVICE_YUANTONGJIQI).num = {1, 2, 3};
    data().chengjianData.at(1).m_addTime = {0, 9, 9};
    profile().m_cantingMoney[1] = 2000;
    profile().m_cantingCustomer[1] = 60;
    openTab("foodTab");
    press("grid/17");
    press("upgradeBut");
    press("deviceTab");
    press("grid/7");
    press("upgradeBut");
    press("restaurantTab");
    press("upgradeBut");
    press("upgrades/close");
    EXPECT_EQ(profile().m_curMoney, 0);
    EXPECT_TRUE(game.visible("restaurant1/lv2"));

    tapLevel(4);
    start("levelPanel");
    // Two cones at once come from the appliance, whose count at level 2 is 2.
    game.untilTrue([&] { return game.nodes("cone").size() == 2 && !canting::instance->waitingCustomers().empty(); });
    // The customer's own patience is 60, so more than that has to come from the restaurant's added
    // time of 9.
    EXPECT_GT(canting::instance->waitingCustomers()[0]->timer, 60);
    game.wait(1);
    game.tap(*game.nodes("cone").front());
    // 25 is the price of the food at level 2; at level 1 it would bring 10.
    EXPECT_GE(canting::instance->m_curMoney, 25);
}

TEST_F(Upgrades, EveryItemOfEveryRestaurantRisesToTheTopAndIsCounted) {
    // Four kitchens with 9 foods and 4 appliances make 52 items, and each takes 300 and 700 to
    // reach the top.
    prepare(79, 52 * 1000);
    const std::tuple<int, int, achieveTarget, achieveTarget> kitchens[] = {
        {9, 4, ACHNOCANTING_ONE_UPGRADEFOOD, ACHNOCANTING_ONE_UPGRADEDEVICE},
        {0, 0, ACHNOCANTING_TWO_UPGRADEFOOD, ACHNOCANTING_TWO_UPGRADEDEVICE},
        {18, 8, ACHNOCANTING_THREE_UPGRADEFOOD, ACHNOCANTING_THREE_UPGRADEDEVICE},
        {27, 12, ACHNOCANTING_FOUR_SHENGJICAIPIN, ACHNOCANTING_FOUR_SHENGJICHUJU}};
    // The levels are taken by reference to the profile's map, so they show each purchase as it is
    // made.
    const auto buyAll = [&](const std::string& tab, int first, int count, const std::map<int, int>& levels) {
        game.tap(tab);
        for (int id = first; id < first + count; ++id) {
            game.tap("grid/" + std::to_string(id));
            for (int i = 0; i < 2; ++i) game.tap("upgradeBut");
            EXPECT_EQ(levels.at(id), 3) << tab << id;
            EXPECT_FALSE(game.visible("upgradeBut"));
        }
        EXPECT_FALSE(game.visible("tuijian"));
    };
    openTab("foodTab");
    for (int restaurant = 1; const auto& [ingredient, appliance, foodCount, applianceCount] : kitchens) {
        press("upgrades/restaurant" + std::to_string(restaurant++));
        buyAll("foodTab", ingredient, 9, profile().m_foodLev);
        buyAll("deviceTab", appliance, 4, profile().m_DeviceLev);
        // Two steps for each item: 9 foods count 18 and 4 appliances count 8.
        EXPECT_EQ(std::pair(progressOf(foodCount), progressOf(applianceCount)), std::pair(18, 8));
    }
    EXPECT_EQ(profile().m_curMoney, 0);
    // The 104 purchases leave 52 entries, one for each item, all with the first price of 300.
    EXPECT_THAT(game.analyticsNames("itemUsed"), AllOf(SizeIs(52), Each(EndsWith("金币消耗:300"))));
}

TEST_F(Upgrades, TheSelectionFollowsTheRecommendationUntilATileIsTapped) {
    prepare(9, 5000);
    // A lower item level goes first and then a lower rank. Item 9 is already at level 2, so 11
    // with rank 3 beats 10 with rank 7, and after its upgrade 10 comes before 9. The items from 12
    // on have rank 1 but are still locked.
    const int ranks[] = {5, 7, 3, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 9; ++i) {
        data().foodUpgrade.at(9 + i).tjNum = ranks[i];
        data().foodUpgrade.at(9 + i).lockNum = i < 3 ? 27 : 28;
    }
    profile().m_foodLev[9] = 2;
    openTab("foodTab");
    EXPECT_EQ(window().m_curfooDId, 11);
    game.tap(Vec2(game.node("grid/12").worldPosition()));
    EXPECT_EQ(window().m_curfooDId, 11) << "a locked tile";

    game.tap("upgradeBut");
    EXPECT_EQ(window().m_curfooDId, 10);
    EXPECT_TRUE(game.visible("grid/11/tx"));
    EXPECT_EQ(game.analyticsNames().back(), "gq_caipin_" + data().foodUpgrade.at(11).name + "_2");

    // A tile tapped by hand keeps the selection after the purchase, although 10 is still
    // recommended. Leaving the tab and coming back returns to the recommendation.
    game.tap("grid/9");
    game.tap("upgradeBut");
    EXPECT_EQ(window().m_curfooDId, 9);
    game.wait(2.1);
    EXPECT_FALSE(game.visible("grid/11/tx") || game.visible("grid/9/tx"));
    press("deviceTab");
    press("foodTab");
    EXPECT_EQ(window().m_curfooDId, 10);
}

TEST_F(Upgrades, TooFewCoinsBuyNothingAndLeadToTheShop) {
    // One coin less than the cheapest upgrade.
    prepare(4, 299);
    const SavedProfile before = profile();
    openTab("foodTab");
    press("upgradeBut");
    press("needCoins/close");
    press("deviceTab");
    press("upgradeBut");
    game.doubleTap("needCoins/shop");
    press("shop/close");
    // Nothing may be left over the window, neither a popup nor a second shop from the double tap.
    EXPECT_TRUE(game.canTap("upgradeBut"));
    EXPECT_EQ(std::tie(profile().m_foodLev, profile().m_DeviceLev, profile().m_curMoney),
              std::tie(before.m_foodLev, before.m_DeviceLev, before.m_curMoney));
}

TEST_F(Upgrades, TheRestaurantsGatesAreTestedInOrderAndItsIncomeStartsAtLevelTwo) {
    prepare(4, 0);
    openTab("restaurantTab");
    // Each row passes the gates before its own and fails the next by a little: stars, earnings,
    // customers, then the purse. The third has no coins at all and is still refused for its
    // customers, so the purse is tested last. Earnings and purse share one popup.
    const std::tuple<int, int, int, int, const char*> refusals[] = {{9, 0, 0, 0, "needStars"},
                                                                    {10, 500, 0, 800, "needCoins"},
                                                                    {10, 2000, 59, 0, "needCustomers"},
                                                                    {12, 2000, 60, 799, "needCoins"}};
    for (const auto& [stars, earnings, customers, coins, popup] : refusals) {
        profile().m_cantingLockStar[1] = stars;
        profile().m_cantingMoney[1] = earnings;
        profile().m_cantingCustomer[1] = customers;
        profile().m_curMoney = coins;
        press("upgradeBut");
        press(std::string(popup) + "/close");
        EXPECT_FLOAT_EQ(game.node("gn/money/Slider").get<Slider>().value(), earnings / 2000.f);
        EXPECT_EQ(std::pair(profile().m_cantingLevel[1], profile().m_curMoney), std::pair(1, coins));
    }

    // Pays for both steps: 1700 less 800 leaves 900, the exact price of the second. The double tap
    // must therefore stop after the first.
    profile().m_curMoney = 1700;
    game.skip(3600);
    game.doubleTap("upgradeBut");
    const std::string opened = game.now().text();
    EXPECT_EQ(std::pair(profile().m_cantingLevel[1], profile().m_curMoney), std::pair(2, 900));
    press("upgradeBut");  // waits out the ceremony, which no share prompt follows
    game.wait(3);
    EXPECT_EQ(game.node("ceremony/picture").image().spriteName(), "UI/map/restaurant_1_3");
    game.wait(3);
    EXPECT_TRUE(game.visible("restaurantMax"));
    EXPECT_FALSE(game.visible("upgradeBut"));
    // Income counts from the first upgrade, and the second, made later, must not move that time.
    EXPECT_EQ(profile().m_lastTime[0], opened);
    EXPECT_EQ(progressOf(ACHNOCANTING_UPGRADECANTING), 2);
}

TEST_F(Upgrades, APopupLeadsBackToTheOfferedLevel) {
    prepare(30, 0);
    // The popup's play button has to lead to this level, index 30, which the panel titles as 31.
    app().m_nextId = 30;
    openTab("restaurantTab");
    press("upgradeBut");
    press("needCoins/play");
    EXPECT_FALSE(game.visible("upgrades"));
    EXPECT_EQ(game.text("levelPanel/title"), "Level 31");
    EXPECT_NEAR(map().m_bigMapLu->value(), 0.5, 0.001);
}

TEST_F(Upgrades, HintsChooseTheRestaurantAndTheTabAndAClosedRestaurantKeepsTheTab) {
    prepare(25, 0);
    const auto arriveFor = [&](int restaurant) {
        // These fields are how other scenes ask for the window: the flag opens it on arrival and
        // is cleared, and the other two name the restaurant and the tab.
        app().m_isShowUpgrade = true;
        app().m_showCantingType = restaurant;
        app().m_foodOrDevice = upgradeView::restaurantTab;
        arrive();
        game.wait(1);
        EXPECT_FALSE(app().m_isShowUpgrade);
    };
    arriveFor(3);
    EXPECT_FALSE(game.visible("upgrades"));
    EXPECT_EQ(game.text("restaurantStars/num"), "15/55");
    // Restaurant 3 is closed, so its stars are shown instead of the window, and the tab asked for
    // is kept.
    EXPECT_EQ(app().m_foodOrDevice, upgradeView::restaurantTab);

    arriveFor(2);
    EXPECT_EQ(game.text("upgrades/title"), "Steak House");
    EXPECT_TRUE(game.visible("body/restaurant/upgradeBut"));
    // Choosing a closed restaurant inside the window shows its popup but leaves restaurant 2
    // selected.
    press("upgrades/restaurant4");
    press("restaurantStars/close");
    EXPECT_EQ(window().m_cantingId, 2);
    press("upgrades/restaurant1");
    EXPECT_TRUE(game.visible("body/devices"));
}

TEST_F(Upgrades, TheLessonsFirstUpgradeTakesWhatCoinsThereAreAndASecondPressIsIgnored) {
    // 100 coins are too few for the price of 300, yet the lesson's upgrade must succeed and leave
    // zero.
    prepare(2, 100);
    openTab("deviceTab");
    game.tap("grid/7");
    teachManager& teacher = *teachManager::instance;
    teacher.m_curStep = lesson::upgrade;
    teacher.isCompleete = false;
    teacher.m_teachNum = 2;
    game.tap("upgradeBut");
    EXPECT_EQ(std::pair(profile().m_DeviceLev[7], profile().m_curMoney), std::pair(2, 0));
    // One step further in the lesson the press has no effect, although 5000 coins would pay for
    // the next level.
    teacher.m_teachNum = 3;
    profile().m_curMoney = 5000;
    game.tap("upgradeBut");
    EXPECT_EQ(profile().m_DeviceLev[7], 2);
}
