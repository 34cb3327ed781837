/*
 * Checks the map's currency bar and nearby buttons by editing the live profile, running the game
 * briefly and reading the labels back. The tests send no notice of an edit, so a step or wait must
 * come between change and check. Long delays are reached by moving a stored time or the game's
 * clock.
 */
#include "rewards/activity_centre.hpp"
#include "shop/shop_fixture.hpp"

using namespace testing;

namespace {

class CurrencyBar : public ShopFixture {
protected:
    int coins() const { return std::stoi(game.text("currencies/jinbi/num")); }
    int diamonds() const { return std::stoi(game.text("currencies/zuanshi/num")); }

    // Starting the timer now leaves the countdown almost whole when the popup opens, hence the
    // 01:5x expected after it.
    void openEnergyPopup(int energy) {
        profile().m_power = energy;
        profile().m_lastPowerTime = game.now();
        game.tapWhenReady("hud/energy/add");
        game.wait(0.5);
    }
};

TEST_F(CurrencyBar, CountsUpGainsAndShowsLosses) {
    launchIn("map", 500, 100);
    EXPECT_EQ(coins(), 500);
    profile().m_curMoney = 1500;
    profile().m_curRmb = 900;
    game.wait(1);
    EXPECT_THAT(coins(), AllOf(Gt(500), Lt(1500)));

    // The diamond label drops on the next frame, while the coin label is still above 500 and gets
    // 1.2 seconds to reach 20.
    profile().m_curMoney = profile().m_curRmb = 20;
    game.step();
    EXPECT_GT(coins(), 500);
    EXPECT_EQ(diamonds(), 20);
    game.wait(1.2);
    EXPECT_EQ(coins(), 20);
    EXPECT_EQ(diamonds(), 20);
}

TEST_F(CurrencyBar, RefillsEnergyForDiamondsOnlyWhenItIsNeeded) {
    launchIn("map", 0, 200);
    openEnergyPopup(3);
    EXPECT_THAT(game.text("pancel/time/Text"), MatchesRegex("01:5."));
    game.tap("refill/take");
    game.step();
    EXPECT_EQ(game.text("hud/energy/num"), "50/50");
    EXPECT_EQ(game.text("pancel/full"), "Power full！");

    // A tap at 50/50 must cost nothing: of 200 diamonds only the first refill's 100 are gone. With
    // 99, one too few, the tap leads to the diamond products.
    game.tap("refill/take");
    game.tapWhenReady("energyFull/ok");
    EXPECT_EQ(profile().m_curRmb, 100);
    profile().m_curRmb = 99;
    game.tapWhenReady("refill/take");
    game.wait(1);
    EXPECT_TRUE(game.canTap("product0/priceBut"));
}

TEST_F(CurrencyBar, AVideoGivesTenEnergyUpToTheMaximum) {
    launchIn("map");
    openEnergyPopup(37);
    // The second video would make 57, so it is cut to 50.
    for (int expected : {47, 50}) {
        game.tapWhenReady("video/take");
        game.watchAdvert();
        EXPECT_EQ(profile().m_power, expected);
    }
}

TEST_F(CurrencyBar, TheChristmasCostumeMakesEnergyUnlimited) {
    launchIn("map");
    EXPECT_FALSE(game.visible("hud/energy/max"));
    profile().m_clothData[11] = true;
    game.step();
    EXPECT_TRUE(game.visible("hud/energy/max"));
    EXPECT_FALSE(game.visible("hud/energy/add") || game.visible("hud/energy/num"));
}

TEST_F(CurrencyBar, TheWheelRestsLongerAfterEachSpin) {
    launchIn("map");
    // Pairs sit on both sides of each limit, such as 119 and 120 seconds after one spin. The last
    // case is over an hour: reading only the minutes past the hour would give 2 and fail.
    const struct {
        int spins, seconds;
        bool ready;
    } cases[] = {{0, 0, true},    {1, 119, false}, {1, 120, true},  {2, 179, false}, {2, 180, true},
                 {3, 239, false}, {3, 240, true},  {4, 359, false}, {5, 360, true},  {4, 62 * 60, true}};
    for (const auto& c : cases) {
        profile().m_choujiangNum = c.spins;
        profile().m_choujiangTime = game.now().addSeconds(-c.seconds);
        game.step();
        EXPECT_EQ(game.visible("hud/wheel/ready"), c.ready) << c.spins << " spins, " << c.seconds << " s";
    }
}

TEST_F(CurrencyBar, ActivitiesComeAndGo) {
    launchIn("map");
    // Half a second is left of 300, and the countdown rounds it up to 00:01.
    profile().m_curOnlineTime = 299.5f;
    game.step();
    EXPECT_EQ(game.text("online/countdown"), "00:01");
    game.wait(1);
    EXPECT_TRUE(game.visible("online/ready") && !game.visible("online/countdown"));
    profile().m_onLineRewardNum = 5;
    game.skip(71 * 3600);
    game.step();
    EXPECT_FALSE(game.visible("hud/online"));

    game.tap("hud/event");
    const ::Ref<activeViewManager> centre = engine().scene().canvas->findBelow<activeViewManager>();
    EXPECT_EQ(centre->m_curActiveID, activeViewManager::eventPanel);
    // The event is still open after 71 hours; this hour makes 72 and removes its button.
    game.skip(3600);
    game.step();
    EXPECT_FALSE(game.visible("hud/event"));
}

}  // namespace
