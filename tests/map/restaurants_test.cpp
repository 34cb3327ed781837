/*
 * Follows restaurants on the map from the star count that opens them to the income they gather
 * while the player is away. The tests write stars, levels and times into the profile, arrive, and
 * check what the map makes of them. Restaurants are numbered from one, but their last collection
 * times and coin bubbles are stored from zero.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "map_test.hpp"

using namespace testing;

class Restaurants : public MapTest {
protected:
    /// Lets a restaurant earn 10 coins a minute, up to 500, since a moment.
    void earnSince(int restaurant, DateTime since) {
        // Level 2 reads entry 1 of the speed and limit lists, hence the index in the two lines
        // below.
        profile().m_cantingLevel[restaurant] = 2;
        data().chengjianData.at(restaurant).m_moneySpeed[1] = 10;
        data().chengjianData.at(restaurant).m_maxMoney[1] = 500;
        profile().m_lastTime[restaurant - 1] = since.text();
    }
};

TEST_F(Restaurants, OpenOneAfterAnotherFromTheirBuildingsOrTheirGreenSigns) {
    prepare(9);
    const std::tuple<int, int, float, bool> cases[] = {
        {2, 27, 0.352f, false}, {3, 55, 0.64f, true}, {4, 55, 0.89f, true}};
    for (const auto& [restaurant, stars, scroll, bySign] : cases) {
        const std::string building = "restaurant" + std::to_string(restaurant);
        const int level = firstLevelOf(restaurant);
        // The stars that open a restaurant are counted under the one before it: 27 under
        // restaurant 1 open restaurant 2.
        profile().m_cantingLockStar[restaurant - 1] = stars;
        profile().m_isShared = restaurant == 4;
        arrive();
        game.wait(1.1);
        EXPECT_NEAR(map().m_bigMapLu->value(), scroll, 0.001);
        EXPECT_TRUE(game.visible(building + "/unlock/ready"));

        // A player taps the middle of the sign, where its word is.
        bySign ? game.tap(game.node(building + "/unlock/ready").canvasRect().center()) : game.tap("sights/" + building);
        game.wait(0.6);
        // The second tap must not open anything further: the current level stays the first of this
        // restaurant.
        game.doubleTap("restaurantStars/unlock");
        EXPECT_EQ(std::tuple(profile().m_gq[level].one, profile().m_curGqNuM, profile().m_NextGqNum),
                  std::tuple(stageOpen, level, level + 1));
        // The restaurant counts as open only during the ceremony, not at the tap: still closed
        // after 1.8 seconds, open 2 seconds later.
        game.wait(1.8);
        EXPECT_FALSE(profile().isRestaurantOpen(restaurant));
        game.wait(2);
        EXPECT_TRUE(profile().isRestaurantOpen(restaurant));
        EXPECT_EQ(game.node("ceremony/picture").image().spriteName(),
                  "UI/map/restaurant_" + std::to_string(restaurant) + "_1");
        game.wait(2.2);
        EXPECT_FALSE(game.visible("ceremony"));
        EXPECT_FALSE(game.visible(building + "/unlock"));
        if (!profile().m_isShared) press("body/close");  // the share prompt

        EXPECT_TRUE(onScreen(*map().m_role));
        tapLevel(level);
        game.tap("levelPanel/start");
        game.until(sceneOfRestaurant(restaurant));
    }
}

TEST_F(Restaurants, AskingForOneTooSoonShowsItsStarsAndWhereToEarnThem) {
    prepare(39);
    profile().m_cantingLockStar[2] = 54;
    profile().m_gq[2].three = profile().m_gq[31].three = stageOpen;
    // The offer of level 40 makes the map ask for the closed restaurant by itself on arrival. With
    // 54 of 55 stars it shows the shortage, and the level stays locked.
    app().m_isShowNext = true;
    app().m_nextId = 40;
    arrive();
    game.wait(1);
    EXPECT_FALSE(game.visible("ceremony"));
    EXPECT_FALSE(game.visible("restaurantStars/unlock"));
    EXPECT_EQ(game.text("restaurantStars/num"), "54/55");
    EXPECT_EQ(profile().m_gq[40].one, stageLocked);
    press("restaurantStars/find");
    EXPECT_EQ(game.text("levelPanel/title"), "Level 32");
}

TEST_F(Restaurants, IdleIncomeIsCollectedOnceFromItsBubble) {
    prepare(25);
    // 37 minutes at 10 coins make 370, and the double tap must pay them once.
    earnSince(2, game.now().addSeconds(-37 * 60));
    profile().m_curMoney = 0;
    arrive();
    EXPECT_FALSE(sight("income1").active());
    dragTo(sight("income2"));
    EXPECT_EQ(game.text("income2"), "370");
    game.doubleTap("income2");
    game.wait(1);
    EXPECT_EQ(profile().m_curMoney, 370);
    EXPECT_FALSE(sight("income2").active());

    // Three hours would earn 1800, so the bubble stops at the limit of 500.
    game.skip(3 * 3600);
    game.step();
    EXPECT_EQ(game.text("income2"), "500");
}

TEST_F(Restaurants, BubblesAppearByTheFieldsOfTheClock) {
    struct Case {
        int restaurant, minutesAgo;
        bool whileWatching, onArrival;
    };
    // It is ten past twelve.
    const Case cases[] = {
        {1, 1, false, false}, {1, 2, true, true}, {2, 20, true, true}, {3, 3, true, true}, {3, 20, false, true}};
    prepare(45);
    // Moves the clock from noon to 12:10, so that 20 minutes ago falls in the hour before, at
    // 11:50.
    game.skip(10 * 60);
    for (const Case& each : cases) {
        // Puts all restaurants back to level 1, so that no income set up by an earlier case is
        // left.
        for (auto& [restaurant, level] : profile().m_cantingLevel) level = 1;
        // The map is already open when the income is written, which tests the bubble while
        // watching. The second arrival tests the same income on a new map.
        arrive();
        earnSince(each.restaurant, game.now().addSeconds(-60.0 * each.minutesAgo));
        game.step();
        EXPECT_EQ(map().m_getCoinMoney[each.restaurant - 1]->active(), each.whileWatching)
            << each.restaurant << " " << each.minutesAgo;
        arrive();
        EXPECT_EQ(map().m_getCoinMoney[each.restaurant - 1]->active(), each.onArrival)
            << each.restaurant << " " << each.minutesAgo;
    }
}
