/*
 * Follows purchases from the store's answer to the balances, the save file, the reward popups, the
 * uploads and the analytics. Some tests tap a price and let the simulated store reply; others send
 * the answer text directly, which allows malformed, late or repeated ones. Rewards are credited
 * and saved when the answer arrives, and the popups only present them afterwards. The last test
 * needs no running game and counts which offer each roll picks.
 */
#include <fmt/core.h>

#include <climits>

#include "engine/ui/button.hpp"
#include "framework/data/game_data.hpp"
#include "server/game_server.hpp"
#include "shop/offer_popup.hpp"
#include "shop/products.hpp"
#include "shop/reward_presenter.hpp"
#include "shop/shop_fixture.hpp"

using namespace testing;

namespace {

// The boosters field is the total over all kinds, so product 6 has 4 kinds of 2, which is 8. The
// popups are listed in the order they must appear, in the form confirmRewards() returns.
struct Product {
    int id;
    const char* price;
    int diamonds, coins, boosters;
    std::vector<std::string> popups;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Product. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Product& product, std::ostream* out) {
    *out << "product " << product.id;
}

const Product products[] = {
    {0, "$0.99", 100, 0, 0, {"rmb 100"}},
    {1, "$4.99", 550, 0, 0, {"rmb 550"}},
    {2, "$9.99", 1250, 0, 0, {"rmb 1250"}},
    {3, "$19.99", 2400, 0, 0, {"rmb 2400"}},
    {4, "$29.99", 4200, 0, 0, {"rmb 4200"}},
    {5, "$69.99", 10000, 0, 0, {"rmb 10000"}},
    {6, "$0.99", 500, 3000, 8, {"rmb 500", "coin 3000", "dj_0 2", "dj_1 2", "dj_2 2", "dj_4 2"}},
    {7,
     "$4.99",
     1000,
     10000,
     24,
     {"rmb 1000", "coin 10000", "dj_0 4", "dj_1 4", "dj_5 4", "dj_6 4", "dj_2 4", "dj_4 4"}},
    {8,
     "$9.99",
     2000,
     20000,
     48,
     {"rmb 2000", "coin 20000", "dj_0 8", "dj_1 8", "dj_5 8", "dj_6 8", "dj_2 8", "dj_4 8"}},
    {9, "$2.99", 200, 1000, 0, {"rmb 200", "coin 1000"}},
    {10, "$9.99", 0, 0, 0, {}},
};

// The order is diamonds, coins, boosters, and the expected lists and the achievement counters
// below rely on it. Taking the profile as an argument lets the same check run on the live one and
// on the saved one.
std::vector<int> stockOf(const SavedProfile& player) {
    int boosters = 0;
    for (const auto& [kind, count] : player.m_daojuNum) boosters += count;
    return {player.m_curRmb, player.m_curMoney, boosters};
}

class Purchases : public ShopFixture {
protected:
    // Delivers "id,result" as the host would, without a tap on a price, so no request comes before
    // it.
    void answer(const std::string& text) { game.hostAnswers({.text = text}); }
};

class EveryProduct : public ShopFixture, public WithParamInterface<Product> {
protected:
    // Counts the success lines in the game's log. Searching on from at + 1 keeps the loop from
    // finding the same line forever.
    int uploads() {
        const std::string log = game.log();
        int count = 0;
        for (auto at = log.find("上传成功"); at != log.npos; at = log.find("上传成功", at + 1)) ++count;
        return count;
    }

    // The folder must be declared before the server, which takes its path from it and is destroyed
    // first.
    TempFolder cloud;
    GameServer server{{.dataFolder = cloud.file("saves")}};
};

TEST_P(EveryProduct, IsCancelledAndThenBoughtAtTheStore) {
    const Product& product = GetParam();
    const std::string button = "product" + std::to_string(product.id) + "/priceBut";
    settings().web.uploadUrl = server.address() + "/upload";
    launchIn("map");
    openShop();
    // Launching and opening the shop may already have uploaded, so later counts are relative to
    // this one.
    const int uploadsBefore = uploads();
    EXPECT_EQ(game.text(button), product.price);

    game.tap(button);
    game.answerStore(false);
    game.wait(0.5);
    EXPECT_EQ(game.text("message/des"), "Failed!");
    game.tapWhenReady("message/ok");
    EXPECT_THAT(confirmRewards(), IsEmpty());
    EXPECT_THAT(stockOf(profile()), Each(0));
    EXPECT_FALSE(profile().isChongqian);
    EXPECT_THAT(game.analyticsNames("chargeSucceeded"), IsEmpty());
    // A cancelled purchase still causes one upload, and the completed one below adds the second.
    EXPECT_EQ(uploads(), uploadsBefore + 1);

    game.tap(button);
    game.answerStore(true);
    // Read before any popup is confirmed: a player who quits at this point must already own the
    // goods.
    const SavedProfile file = saved();
    EXPECT_THAT(stockOf(file), ElementsAre(product.diamonds, product.coins, product.boosters));
    EXPECT_TRUE(file.isChongqian);
    EXPECT_EQ(file.isgetNewlibao, product.id == 6);
    EXPECT_EQ(file.isVip, product.id == 9);
    EXPECT_EQ(file.m_clothData[11], product.id == 10);
    EXPECT_EQ(file.m_equipCloth, 0);
    // These counters follow the order of stockOf(). Product 6 raises them to 500, 3000 and 8, but
    // product 9 leaves them at zero although it grants 200 diamonds and 1000 coins.
    const std::vector<int> counted{file.m_achieveList.at(39).curVal, file.m_achieveList.at(40).curVal,
                                   file.m_achieveList.at(41).curVal};
    EXPECT_EQ(counted, product.id == 9 ? std::vector(3, 0) : stockOf(file));

    EXPECT_EQ(confirmRewards(), product.popups);
    // Product 10 grants a costume and no balance, so a message takes the place of reward popups.
    EXPECT_EQ(game.visible("message"), product.id == 10);
    EXPECT_EQ(uploads(), uploadsBefore + 2);
    EXPECT_EQ(game.journal().purchases.back().sku, tables().shopData[product.id].sku);
    // The cancelled attempt made a request too, so the success has to match the last one.
    EXPECT_THAT(game.analyticsNames("chargeSucceeded"), ElementsAre(game.analyticsNames("chargeRequested").back()));
}

INSTANTIATE_TEST_SUITE_P(Shop, EveryProduct, ValuesIn(products));

TEST_F(Purchases, ADiamondPopupShowsOnceAndItsSpentOkIsGreyThroughTheBurst) {
    launchIn("map");
    for (const int product : {0, 1}) {
        SCOPED_TRACE(product);
        game.tapWhenReady("hud/shop");
        game.tapWhenReady(fmt::format("product{}/priceBut", product));
        game.answerStore(true);
        game.tapWhenReady("reward/ok");
        // Keeping the address shows whether the popup is replaced by another one while it seems to
        // stay open.
        const Node* popup = &game.node("reward");
        const Button& ok = game.node("reward/ok").get<Button>();
        double shown = 0;
        bool onePopup = true, greyOk = true;  // rather than an OK that looks as if it could be pressed again
        // Polls every 0.1 seconds; the flags are combined with &=, so a single bad sample fails
        // the test.
        for (; game.visible("reward"); shown += 0.1) {
            onePopup &= &game.node("reward") == popup;
            greyOk &= !ok.interactable && ok.greysWhenOff;
            game.wait(0.1);
        }
        EXPECT_TRUE(onePopup);
        EXPECT_TRUE(greyOk);
        // It stays through the burst of diamonds and then closes by itself.
        EXPECT_NEAR(shown, 2.8, 0.15);
        // A second popup waiting behind the first would have appeared by now and would stay until
        // confirmed.
        game.wait(3);
        EXPECT_FALSE(game.visible("reward"));
        game.tapWhenReady("map/shop/close");
        game.wait(1);
    }
    EXPECT_EQ(profile().m_curRmb, 650);
    EXPECT_THAT(game.analyticsNames("chargeSucceeded"), SizeIs(2));
}

TEST_F(Purchases, UnreadableAnswersChangeNothingAndUnknownProductsGrantNothing) {
    launchIn("cloth");
    // Covers missing parts, text that is not a number, trailing characters, a third field and an
    // id too large for an int.
    for (const char* text : {"", "3", "3,", ",1", "x,1", "3,1x", "3,1,1", "99999999999,1"}) {
        answer(text);
        EXPECT_FALSE(profile().isChongqian || game.visible("message")) << text;
    }
    // These can be read but name no product, as ids run from 0 to 10. They set isChongqian, yet
    // grant nothing and report no success.
    answer("11,1");
    answer("-1,1");
    EXPECT_TRUE(saved().isChongqian);
    EXPECT_THAT(stockOf(profile()), Each(0));
    EXPECT_THAT(game.analyticsNames("chargeSucceeded"), IsEmpty());
}

TEST_F(Purchases, BalancesStopAtTheLargestNumber) {
    // Product 8 adds 2000 diamonds and 20000 coins, which would overflow an int from here; the
    // sums must stop at INT_MAX.
    launchIn("map", INT_MAX - 5, INT_MAX - 5);
    answer("8,1");
    game.wait(3);
    EXPECT_THAT(stockOf(saved()), ElementsAre(INT_MAX, INT_MAX, 48));
    EXPECT_EQ(game.text("currencies/jinbi/num"), "2147483647");
}

TEST_F(Purchases, TheNewChefPackIsSoldOnlyOnce) {
    launchIn("map");
    openShop();
    game.tap("product6/details");
    game.tapWhenReady("pack/priceBut");
    game.answerStore(true);
    EXPECT_THAT(confirmRewards(), SizeIs(6));
    EXPECT_FALSE(game.visible("pack/priceBut"));
    EXPECT_FALSE(game.visible("product6/priceBut"));

    // A repeated answer for a pack already owned must not grant it again, so the stock stays at a
    // single pack's contents.
    answer("6,1");
    EXPECT_THAT(confirmRewards(), IsEmpty());
    EXPECT_THAT(stockOf(profile()), ElementsAre(500, 3000, 8));
}

TEST_F(Purchases, AnAnswerDuringLoadingWaitsForTheNextScene) {
    launchIn("cloth");
    game.tap("back");
    game.until("LoadingScene");
    // No popup can be confirmed in the loading scene, so the reward has to be kept until the map
    // is open.
    answer("0,1");
    game.until("map");
    EXPECT_THAT(confirmRewards(), ElementsAre("rmb 100"));
}

TEST_F(Purchases, RewardsWaitForEachOtherAndOkActsOnce) {
    launchIn("cloth");
    answer("9,1");
    answer("0,1");
    game.tapWhenReady("reward/ok");
    // Taps the spot where OK was, as an impatient player would; a second burst would mean that it
    // acted twice.
    game.tap(game.node("reward/ok").canvasRect().center());
    EXPECT_THAT(game.nodes("burst"), SizeIs(1));
    game.wait(2);
    EXPECT_EQ(game.text("reward/num"), "200");
    game.wait(1);
    // Product 0's diamonds come ahead of the coins left over from product 9, although product 9
    // was answered first.
    EXPECT_THAT(confirmRewards(), ElementsAre("rmb 100", "coin 1000"));
}

TEST_F(Purchases, ALoginAnswerReachesOnlyTheStartScreen) {
    const platform::HostAnswer login{platform::HostAnswer::Kind::login, "Success"};
    launchAtLevel(5);
    game.hostAnswers(login);
    game.open("cloth");
    game.hostAnswers(login);
    // Two answers were sent, but only the one before the wardrobe opened may leave a toast.
    EXPECT_THAT(game.toasts(), ElementsAre("Logic failed"));
}

TEST_F(Purchases, AnAnswerInARestaurantClosesTheOfferAndBringsNoBurst) {
    launchIn("canting2");
    profile().m_curGqNuM = 2;
    // The offers are still switched off here, so the same call shows nothing until sellOffers()
    // has run.
    shopAbout::instace->showLibao(true);
    game.wait(0.5);
    EXPECT_FALSE(game.visible("pack"));

    sellOffers();
    shopAbout::instace->showLibao(true);
    game.tapWhenReady("pack/priceBut");
    game.answerStore(true);
    EXPECT_EQ(game.journal().purchases.back().id, 7);
    game.tapWhenReady("reward/ok");
    EXPECT_FALSE(game.visible("pack") || game.visible("burst"));
    // With no burst to wait for, the coins follow within half a second; elsewhere the first popup
    // would still be open.
    game.wait(0.5);
    EXPECT_EQ(game.text("reward/num"), "10000");
}

TEST_F(Purchases, RatingAndSharing) {
    settings().links.review = "https://example.com/marivend";
    launchIn("cloth");
    shopAbout::instace->showPinglun();
    game.tapWhenReady("rating/rate");
    game.wait(0.05);
    // The popup is already closing, so this tap must not count as a second rating.
    game.tap("rating/rate");
    game.untilGone("rating");
    EXPECT_EQ(game.journal().ratings, 1);
    EXPECT_TRUE(profile().isPingLun);
    EXPECT_THAT(game.analyticsNames(), IsSupersetOf({"pinglun_zhanshi", "pinglun_pinglun"}));

    shopAbout::instace->showShared();
    game.tapWhenReady("share/open");
    // Rating and sharing each open the review link once, which makes two entries.
    EXPECT_THAT(game.journal().links, ElementsAre(settings().links.review, settings().links.review));
    shareView& share = *engine().scene().canvas->findBelow<shareView>();
    // Stands in for the host's report on the share. A failure must leave the reward available for
    // the later success.
    share.sharedEnd(false, "");
    EXPECT_THAT(game.toasts(), Contains("shared failed!"));
    EXPECT_FALSE(profile().m_isShared);
    share.sharedEnd(true, "");
    EXPECT_THAT(confirmRewards(), ElementsAre("rmb 30", "dj_1 1", "dj_4 1"));
    EXPECT_THAT(stockOf(profile()), ElementsAre(30, 0, 2));
}

// Each row's counts add up to 130, one for each roll. Without a rating the result is fixed: offer
// 1 at level 2 and offer 4 at level 3. Owning the pack removes offer 0, the card offer 2 and the
// costume offer 6. At level 10 offer 0 is gone even without the pack, and offer 3 joins.
TEST(OfferAfterAStage, HasTheRightOdds) {
    const struct {
        int level;
        bool rated, pack, card, costume;
        std::map<int, int> odds;
    } cases[] = {
        {2, false, false, false, false, {{1, 130}}},
        {3, false, false, false, false, {{4, 130}}},
        {3, true, false, false, false, {{0, 39}, {1, 23}, {2, 39}, {6, 29}}},
        {9, true, true, false, false, {{1, 42}, {2, 59}, {6, 29}}},
        {9, true, false, true, false, {{0, 59}, {1, 42}, {6, 29}}},
        {9, true, true, true, false, {{1, 130}}},
        {10, true, false, false, false, {{1, 43}, {2, 29}, {3, 29}, {6, 29}}},
        {10, true, false, true, false, {{1, 57}, {3, 44}, {6, 29}}},
        {12, true, false, true, true, {{1, 86}, {3, 44}}},
    };
    // The rating is stored in isPingLun for rows with the pack and in m_IsPingLunDay for the
    // others, so both flags are exercised.
    for (const auto& c : cases) {
        SavedProfile player;
        player.m_curGqNuM = c.level;
        (c.pack ? player.isPingLun : player.m_IsPingLunDay) = c.rated;
        player.isgetNewlibao = c.pack;
        player.isVip = c.card;
        // Twelve entries are needed because the costume is at index 11.
        player.m_clothData.assign(12, c.costume);
        std::map<int, int> odds;
        for (int roll = 0; roll < 130; ++roll) ++odds[chooseOffer(player, roll)];
        EXPECT_EQ(odds, c.odds) << "case " << &c - cases;
    }
}

}  // namespace
