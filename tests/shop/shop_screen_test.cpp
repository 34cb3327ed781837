/*
 * Plays through the shop window: coin bundles, boosters, free coins and the weekly card, opened
 * over each screen that leads to it. Most tests set an exact balance, tap, confirm the popups and
 * compare what is left. The helpers leave popups and the shop closed, so that the next tap reaches
 * what lies beneath. The last test walks through the texts in both languages to see that they fit.
 */
#include "engine/ui/button.hpp"
#include "framework/app/app_controller.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "scenes/shop/shop.hpp"
#include "shop/popup.hpp"
#include "shop/shop_fixture.hpp"

using namespace testing;

namespace {

class Shop : public ShopFixture {
protected:
    // Counts coins bought, not coins held, so spending does not lower it.
    int coinsCounted() const { return profile().m_achieveList.at(ACHNOCANTING_BUYCOIN).curVal; }

    // Waits until the message is gone, since it would otherwise still cover the button tapped
    // next.
    void expectMessage(const std::string& text) {
        game.wait(0.5);
        EXPECT_EQ(game.text("message/des"), text);
        game.tap("message/ok");
        game.untilGone("message");
    }

    void closeShop() {
        game.tapWhenReady("shop/frame/close");
        game.wait(0.5);
        EXPECT_FALSE(game.visible("shop/panel"));
    }

    /// Trades 40 diamonds for coins and those for a Magic Pan, and leaves.
    void tradeUpToABooster() {
        // The caller must start with exactly 40 diamonds and no coins. They buy 1000 coins, which
        // is the price of the pan, so both balances end at zero. The tab is chosen explicitly
        // because the shop may have opened on another one.
        game.tapWhenReady("tabs/tab0");
        game.tap("bundle0/priceBut");
        EXPECT_THAT(confirmRewards(), ElementsAre("coin 1000"));
        game.tap("tabs/tab1");
        game.tap("dj0/priceBut");
        EXPECT_THAT(confirmRewards(), ElementsAre("dj_0 1"));
        EXPECT_EQ(game.text("dj0/djNum"), "1");
        EXPECT_EQ(profile().m_curMoney + profile().m_curRmb, 0);
        closeShop();
    }
};

TEST_F(Shop, SellsEveryCoinBundleForItsPriceOnceConfirmed) {
    launchIn("map");
    openShop();
    const std::pair<int, int> bundles[] = {{1000, 40},    {2800, 100},   {16000, 500},
                                           {54000, 1500}, {84000, 2000}, {150000, 3000}};
    int total = 0, index = 0;
    for (auto [coins, price] : bundles) {
        const std::string button = "bundle" + std::to_string(index++) + "/priceBut";
        // One diamond too few must be refused; the exact price must then be accepted and leave
        // zero.
        profile().m_curRmb = price - 1;
        game.tap(button);
        expectMessage("Insufficient Balance!");

        profile().m_curRmb = price;
        game.tap(button);
        // The coins are credited only when the popup is confirmed, so the balance is still the old
        // total.
        EXPECT_EQ(profile().m_curMoney, total);
        confirmRewards();
        // The assignment inside the check is evaluated once and moves the running total on, from
        // 1000 to 3800 after the second bundle.
        EXPECT_EQ(profile().m_curMoney, total += coins);
        EXPECT_EQ(profile().m_curRmb, 0);
        EXPECT_EQ(coinsCounted(), total);
    }
}

TEST_F(Shop, IgnoresABundleWhileTheLastPopupIsClosing) {
    launchIn("map", 1000, 140);
    openShop();
    game.tap("bundle0/priceBut");
    game.tapWhenReady("reward/ok");
    // Bundle 1 costs exactly the 100 diamonds left after bundle 0, so only the closing popup can
    // be the reason that it is not sold.
    game.tap("bundle1/priceBut");
    game.wait(2);
    game.tap("tabs/tab1");
    // A purchase after the wait shows that the shop takes taps again. It costs 1000 coins, leaving
    // 1000 of the 2000.
    game.tap("dj5/priceBut");
    confirmRewards();
    EXPECT_EQ(coinsCounted(), 1000);
    EXPECT_EQ(profile().m_curRmb, 100);
    EXPECT_EQ(profile().m_curMoney, 1000);
}

TEST_F(Shop, SellsSixBoostersInChinese) {
    speakChinese();
    launchIn("map", 6999);
    game.tapWhenReady("zuanshi/add");
    // There is no kind 3 on sale. The six cost 6000 coins together, which leaves 999 of 6999, one
    // too few for another pan.
    for (int kind : {0, 1, 2, 4, 5, 6}) {
        const std::string card = "boosters/dj" + std::to_string(kind);
        game.tapWhenReady(card + "/priceBut");
        EXPECT_THAT(confirmRewards(), ElementsAre("dj_" + std::to_string(kind) + " 1"));
        EXPECT_EQ(profile().owned(kind), 1);
        EXPECT_EQ(game.text(card + "/djNum"), "1");
    }
    game.tap("dj0/priceBut");
    expectMessage("余额不足!");
    EXPECT_EQ(profile().m_curMoney, 999);
    EXPECT_EQ(game.text("product1/priceBut"), "¥30");
    EXPECT_EQ(app().m_showShopIndex, -1);
}

TEST_F(Shop, GivesFreeCoinsTwiceADayTwoMinutesApart) {
    launchIn("map");
    openShop();
    // An advert that breaks off must neither pay nor use up one of the day's two turns.
    game.setAdverts(platform::AdvertBehaviour::failWhileShown);
    game.tap("btn_ad");
    game.watchAdvert();
    EXPECT_THAT(game.toasts(), ElementsAre("watch failed!"));
    EXPECT_EQ(game.text("txt_num"), "(0/2)");

    game.setAdverts(platform::AdvertBehaviour::play);
    game.tap("btn_ad");
    game.watchAdvert();
    EXPECT_EQ(game.text("txt_num"), "(1/2)");
    EXPECT_EQ(game.text("jinbi/txt_time"), "00:02:00");
    // At 118 of the 120 seconds the button must still be off; the two seconds after the check
    // bring it back.
    game.skip(118);
    game.step();
    EXPECT_FALSE(game.node("btn_ad").get<Button>().interactable);
    game.wait(2);
    game.tap("btn_ad");
    game.watchAdvert();
    // Both turns are used, so this only brings a message and the balance stays at the 1000 coins
    // from two videos.
    game.tap("jinbi/Button");
    expectMessage("Please try tomorrow!");
    EXPECT_EQ(profile().m_curMoney, 1000);
}

TEST_F(Shop, OpensAgainOverTheMap) {
    launchIn("map", 0, 40);
    openShop();
    // Over the map the panel shows no coin balance of its own.
    EXPECT_FALSE(game.visible("shop/panel/coin"));
    closeShop();
    game.tap("hud/shop");
    tradeUpToABooster();
}

TEST_F(Shop, WorksOverTheUpgradeWindow) {
    launchIn("map", 0, 40);
    game.tapWhenReady("hud/upgrade");
    game.tapWhenReady("detail/upgradeBut");
    // With no coins the upgrade cannot be paid for, which brings up the window that leads to the
    // shop.
    game.tapWhenReady("needCoins/shop");
    tradeUpToABooster();
    // The upgrade window was open underneath all along and must accept taps again.
    EXPECT_TRUE(game.canTap("upgrades/body/close"));
}

TEST_F(Shop, WorksOverTheWardrobe) {
    launchIn("cloth", 0, 40);
    game.tap("coins/add");
    tradeUpToABooster();
    EXPECT_TRUE(game.canTap("back"));
}

TEST_F(Shop, WorksOverAPausedStageAndReturnsToThePause) {
    launchIn("canting2", 0, 40);
    // Pausing may ask for an advert; one that fails to load cannot cover the shop.
    game.setAdverts(platform::AdvertBehaviour::failToLoad);
    // The stage has to be running before it can be paused.
    game.untilTrue([] { return canting::instance->m_isStart; });
    const cantingView& view = *canting::instance->m_cantingView;
    game.tap(*view.m_pauseButton);
    game.wait(1);
    game.tap(view.m_djPancel->child("dj0"));
    game.wait(1);
    // Time stands still in a paused stage, so the shop's popups and closing must work without it.
    // The scale must still be zero afterwards, or the stage would run on behind the pause.
    EXPECT_EQ(engine().timeScale, 0);
    EXPECT_EQ(game.text("shop/panel/rmb"), "40");
    EXPECT_FALSE(game.visible("product7/details"));
    tradeUpToABooster();
    EXPECT_TRUE(game.canTap(view.m_djPancel->child("dj0")));
    EXPECT_EQ(engine().timeScale, 0);

    // Every other pause asks for an advert, so a cross that acted twice would show in their number.
    for (int visit = 0; visit < 2; ++visit) {
        game.tap(view.m_djPancel->child("dj1"));
        game.wait(1);
        game.doubleTap("shop/frame/close");
        game.wait(1);
    }
    // The stage was paused once by the button and came back to the pause from the shop three
    // times.
    EXPECT_EQ(game.journal().adverts.size(), 2u);
}

TEST_F(Shop, MarksAnActiveWeeklyCardOnlyInABuildThatSellsOffers) {
    launchIn("map");
    profile().isVip = true;
    openShop();
    EXPECT_TRUE(game.visible("product9/priceBut"));
    EXPECT_FALSE(game.visible("product9/active") || game.visible("product9/renew"));
    closeShop();

    // The same profile now gives a different card. The shop is closed and opened again around the
    // change of the flag.
    sellOffers();
    openShop();
    EXPECT_FALSE(game.visible("product9/priceBut"));
    EXPECT_TRUE(game.visible("product9/active"));
    game.tap("product9/renew");
    EXPECT_EQ(game.journal().purchases.back().id, 9);
}

// The parameter is true for Chinese and false for English.
class Wording : public ShopFixture, public WithParamInterface<bool> {};

TEST_P(Wording, FitsOnEveryCostumeTabAndOffer) {
    if (GetParam()) speakChinese();
    // Large balances make the number labels long, which is when they are most likely not to fit.
    launchIn("cloth", 999999, 99999);
    auto look = [&] {
        game.wait(0.5);
        EXPECT_THAT(game.textProblems(), IsEmpty());
    };
    for (int slot = 0; slot < 12; ++slot) {
        game.tap("slot_" + std::to_string(slot));
        for (Node* row : game.node("bonuses").children()) {
            // Inactive rows cannot be tapped, but the texts are checked on every pass all the
            // same.
            if (row->active()) game.tap(*row);
            look();
        }
    }
    game.tap("coins/add");
    look();
    game.tap("tabs/tab1");
    // Opens each offer directly, so the conditions that decide when a player sees it do not matter
    // here.
    for (const Template& offer : offerTemplates()) popup::open(offer, *engine().scene().canvas);
    look();
}

// Names the two runs by language, so a failure shows at once which wording is too long.
INSTANTIATE_TEST_SUITE_P(Languages, Wording, Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
