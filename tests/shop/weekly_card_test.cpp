/*
 * Buys a weekly card in SetUp, then moves the clock and checks what the card pays. Each test
 * starts with the card's window open and the purchase reward already confirmed. From there pass()
 * shifts the time and expectClaim() takes what is due, comparing the window, the reward list and
 * the saved profile.
 */
#include "shop/shop_fixture.hpp"

using namespace testing;

namespace {

/// The card is bought an hour before the end of January.
class WeeklyCardOffer : public ShopFixture {
protected:
    WeeklyCardOffer() : ShopFixture({.now = DateTime(2025, 1, 31, 23, 0, 0)}) {}

    void SetUp() override {
        launchIn("map");
        game.tapWhenReady("hud/weeklyCard");
        game.tapWhenReady("pack/buy/priceBut");
        game.answerStore(true);
        confirmRewards();
    }

    // Takes fractions and negative numbers too. The steps after the jump let the open window react
    // to the new time.
    void pass(double days) {
        game.skip(days * DateTime::secondsPerDay);
        game.step(2);
    }

    void expectClaim(int days) {
        // Worked out before the claim, because the tap changes both sums. Three days due, for
        // example, must add 600 diamonds and 3000 coins.
        const int diamonds = profile().m_curRmb + days * 200, coins = profile().m_curMoney + days * 1000;
        EXPECT_EQ(game.text("hasBuy/rmb"), std::to_string(days * 200));
        game.tap("hasBuy/get");
        EXPECT_THAT(confirmRewards(),
                    ElementsAre("rmb " + std::to_string(days * 200), "coin " + std::to_string(days * 1000)));
        EXPECT_EQ(saved().m_curRmb, diamonds);
        EXPECT_EQ(saved().m_curMoney, coins);
        EXPECT_FALSE(game.visible("hasBuy/get"));
    }

    std::string daysLeft() const { return game.text("pack/body/hasBuy/num"); }
};

TEST_F(WeeklyCardOffer, PaysEachDayOnceAcrossTheEndOfAMonth) {
    EXPECT_EQ(daysLeft(), "6");
    EXPECT_FALSE(game.visible("hasBuy/get"));
    // 0.05 days are 72 minutes, which takes the clock from 23:00 to 00:12 on 1 February: a new day
    // and a new month.
    pass(0.05);
    EXPECT_EQ(daysLeft(), "6");
    expectClaim(1);
    EXPECT_EQ(daysLeft(), "5");
    pass(2);
    expectClaim(2);
    EXPECT_EQ(profile().m_shengVipDay, 3);
    pass(3);
    expectClaim(3);
    EXPECT_TRUE(profile().isVip);
    pass(1);
    EXPECT_FALSE(profile().isVip);
    EXPECT_TRUE(game.canTap("pack/buy/priceBut"));
    // Seven days at 200 each: one at the purchase, then claims of 1, 2 and 3 days.
    EXPECT_EQ(profile().m_curRmb, 1400);
}

TEST_F(WeeklyCardOffer, KeepsMissedDaysButNoMoreThanItsLength) {
    pass(40);
    expectClaim(6);
    EXPECT_FALSE(saved().isVip);
}

TEST_F(WeeklyCardOffer, OffersNothingWhenTheClockIsTurnedBack) {
    pass(-3);
    EXPECT_FALSE(game.visible("hasBuy/get"));
    EXPECT_TRUE(profile().isVip);
}

TEST_F(WeeklyCardOffer, ARenewalAddsAWeekAndPaysNothingAtOnce) {
    game.tap("pack/close");
    openShop();
    game.tap("product9/priceBut");
    game.answerStore(true);
    game.tapWhenReady("message/ok");
    EXPECT_EQ(profile().m_curRmb, 200);
    game.tapWhenReady("product9/details");
    game.wait(0.5);
    // The 6 days left and the 7 of the renewal. The 200 diamonds checked above are still those of
    // the first purchase.
    EXPECT_EQ(daysLeft(), "13");
    pass(20);
    expectClaim(13);
}

}  // namespace
