/*
 * Lays out the shop: tabs with a page of coins and a page of boosters above, and a shelf with
 * diamond bundles and packs below. buildShop creates the shopView first and hands it to each
 * helper, which wires its buttons to the view and stores the nodes the view needs in its fields.
 * Several cards hold more than one state at the same spot, and the view is left to switch between
 * them. Prices paid in coins or diamonds are written here, while buttons for the other products
 * start without a price text.
 */
#include "framework/data/game_data.hpp"
#include "scenes/shop/parts.hpp"
#include "scenes/shop/shop.hpp"
#include "shop/shop_screen.hpp"

namespace {

using std::to_string;

// All rows of cards are measured against this width, so their outer edges line up.
constexpr float shelfWidth = 924;
constexpr float gap = 7;
constexpr float tabShelfY = 73, tabCardHeight = 148, tabButtonY = -47;

/// The middle and the size of one of some equal cards that fill a width.
ui::GroupOptions cardPlace(int index, int count, float y, float height, float width = shelfWidth) {
    // Adding one gap to the width makes up for the last card, which has none after it. Five cards
    // give a step of 931 / 5 = 186.2 and a width of 179.2; the first is centred at -372.4, so its
    // left edge falls on -462, half of 924.
    const float step = (width + gap) / count;
    return {.at = {(index - (count - 1) / 2.f) * step, y}, .size = {step - gap, height}};
}

Node& addCard(Node& shelf, std::string name, const char* sprite, const ui::GroupOptions& place) {
    return ui::card(shelf, std::move(name), place.at, place.size, sprite);
}

ui::ButtonOptions tabButton(const Node& card, std::string text, std::string icon) {
    // The button takes its width from the card, so the card must have its final size before this
    // is called.
    return {.text = std::move(text),
            .at = {0, tabButtonY},
            .size = {card.size().x - 10, 44},
            .icon = std::move(icon),
            .fontSize = 21};
}

void addFreeCoins(Node& page, shopView& shop, const ui::GroupOptions& place) {
    Node& card = addCard(page, "jinbi", "UI/kit/card_gold", place);
    const Vec2 line{place.size.x - 12, 24};
    ui::image(card, "picture", {.sprite = "UI/shop/free_coins", .at = {-14, 10}, .scale = 0.82f});
    ui::label(card, "txt_tips", {.text = localised("Free", "免费"), .at = {-26, 56}, .fontSize = 20});
    ui::label(card, "txt_tips1",
              {.text = to_string(freeCoins.amount), .at = {22, 56}, .fontSize = 22, .ink = ui::Ink::Gold});
    // Created without text, like "txt_time" below, because their content changes while the shop is
    // in use.
    ui::label(card, "txt_num", {.at = {39, 31}, .fontSize = 16});
    ui::button(card, "btn_ad", tabButton(card, textOf(key_watch), ui::videoMark)).onTap(shop, &shopView::getFreeCoin);
    // This line lies almost on the middle of "btn_ad", so only one of the two can be read at a
    // time.
    ui::label(card, "txt_time", {.at = {0, tabButtonY + 2}, .size = line, .fontSize = 20, .ink = ui::Ink::Light});

    // From here on come the parts for the state in which the day's coins are used up. They overlap
    // the ones above and are not hidden here, so the view has to pick a set through m_specialCoin.
    ui::label(card, "Text",
              {.text = localised("All claimed", "今日已领完"), .at = {0, 56}, .size = line, .fontSize = 18});
    ui::ButtonOptions tomorrow = tabButton(card, localised("Tomorrow", "明日再来"), "");
    tomorrow.look = ui::Look::Grey;
    // The grey button calls getFreeCoin too, so its look alone does not decide whether coins are
    // given.
    ui::button(card, "Button", tomorrow).onTap(shop, &shopView::getFreeCoin);
    shop.m_specialCoin = card;
}

void addCoinPage(Node& pages, shopView& shop) {
    Node& page = ui::group(pages, "coins");
    const int count = std::size(coinBundles);
    // One place more than there are bundles, as the free coins take place 0 and bundle i stands at
    // i + 1. The row is narrower than the shelf by a gap on both sides, which keeps it inside the
    // tray.
    auto place = [](int index) { return cardPlace(index, count + 1, 0, tabCardHeight, shelfWidth - 2 * gap); };
    addFreeCoins(page, shop, place(0));
    for (int i = 0; i < count; ++i) {
        Node& card = addCard(page, "bundle" + to_string(i), "UI/kit/card_light", place(i + 1));
        ui::image(card, "picture", {.sprite = "UI/shop/coins_" + to_string(i), .at = {0, 10}, .scale = 0.9f});
        ui::label(card, "amount", {.text = to_string(coinBundles[i].coins), .at = {0, 56}, .ink = ui::Ink::Gold});
        addPriceButton(card, tabButton(card, to_string(coinBundles[i].diamonds), incoType::rmbIco))
            .onTap(shop, &shopView::buyCoin, i);
    }
}

void addBoosterPage(Node& pages, shopView& shop) {
    Node& page = ui::group(pages, "boosters");
    const int count = std::size(boostersOnSale);
    for (int i = 0; i < count; ++i) {
        const int kind = boostersOnSale[i].kind;
        // Name and handler both use the booster's kind and not its index, so the order on sale can
        // change without affecting what is bought.
        Node& card = addCard(page, "dj" + to_string(kind), "UI/kit/card_light",
                             cardPlace(i, count, 0, tabCardHeight, shelfWidth - 2 * gap));
        ui::label(card, "name", {.text = djName::booster(kind), .at = {0, 56}, .size = {136, 24}, .fontSize = 18});
        ui::icon(card, "picture", qzt::Globle::getIconPathByItemType(kind), {0, 10}, 64);
        ui::badge(card, "djNum", {50, 26}).setSize({36, 28});
        addPriceButton(card, tabButton(card, to_string(boosterPrice.amount), incoType::coinIco))
            .onTap(shop, &shopView::buyDj, kind);
    }
    shop.djPancel = page;
}

void addTabs(Node& panel, shopView& shop) {
    Node& tabs = ui::group(panel, "tabs", {.at = {0, 172}});
    const struct {
        TextKey_Idx caption;
        std::string icon;
    } faces[] = {{key_jinbi, incoType::coinIco}, {key_daoju, qzt::Globle::getIconPathByItemType(DAOJU_KUAISHU)}};
    // faces needs an entry for each of the SHOP_PAWN_NUM tabs, as the loop reads it by index. Tabs
    // 144 wide stand 150 apart, at -376 and -226.
    for (int i = 0; i < shopView::SHOP_PAWN_NUM; ++i) {
        Node& tab = ui::pictureButton(tabs, "tab" + to_string(i),
                                      {.sprite = "UI/kit/tab_off", .at = {-376 + 150 * i, 0}, .size = {144, 44}});
        ui::icon(tab, "icon", faces[i].icon, {-46, 0}, 30);
        ui::label(tab, "Text", {.key = faces[i].caption, .at = {16, 0}, .size = {92, 30}, .ink = ui::Ink::Light});
        tab.onTap(shop, &shopView::selectPawn, i);
    }
    ui::image(panel, "tray",
              {.sprite = "UI/kit/plaque", .at = {0, tabShelfY - 1}, .size = {shelfWidth + 4, tabCardHeight + 18}});
    Node& pages = ui::group(panel, "pages", {.at = {0, tabShelfY}});
    // The pages are added in the order of the tabs, coins at 0 and boosters at 1. Swapping these
    // calls would put the wrong page under the number that selectPawn receives.
    addCoinPage(pages, shop);
    addBoosterPage(pages, shop);
    shop.m_btnPawn = tabs;
    shop.m_otherPawn = pages;
}

void addDiamondBundle(Node& shelf, shopView& shop, int product, int count) {
    Node& card = addCard(shelf, "product" + to_string(product), "UI/kit/card", cardPlace(product, count, -74, 116));
    ui::image(card, "picture", {.sprite = "UI/shop/gems_" + to_string(product), .at = {-34, 22}, .scale = 0.72f});
    // Only the first reward is shown, so a diamond bundle must have at least one.
    ui::label(card, "amount",
              {.text = to_string(contentsOf(product).front().amount),
               .at = {36, 22},
               .size = {62, 30},
               .fontSize = 23,
               .ink = ui::Ink::Light});
    addPriceButton(card, {.at = {0, -30}, .size = {132, 44}, .fontSize = 21}).onTap(shop, &shopView::buyRmb, product);
}

/// Once the card is active its picture wears a tick, and its price may give way to a renewal.
void addWeeklyCardStates(Node& card, shopView& shop, ui::ButtonOptions button) {
    // The card must already have its "priceBut", so this runs after addPriceButton.
    shop.m_buy = card.child("priceBut");
    shop.m_hasBuy = ui::icon(card, "active", "UI/icon/tick", {-18, -32}, 30).hide();
    // The options came by value, so the new caption stays here while place and size remain those
    // of the price button that the renewal covers.
    button.key = key_xufei;
    shop.zhoukaByBut = ui::button(card, "renew", button).onTap(shop, &shopView::buyRmb, SHOP_TYPE_ZHOUKALIBAO).hide();
}

void addPack(Node& shelf, shopView& shop, int index) {
    const Pack& pack = packs[index];
    Node& card = addCard(shelf, "product" + to_string(pack.product), "UI/kit/card_gold",
                         cardPlace(index, std::size(packs), -196, 116));
    ui::image(card, "picture", {.sprite = pack.picture, .at = {-44, -2}, .scale = 0.48f});
    Node& details = ui::pressable(ui::group(card, "details", {.at = {-45, 0}, .size = {86, 108}}));
    ui::icon(details, "icon", "UI/icon/info", {-26, 39}, 24);
    // The view gets the offer::Index and not the index in packs, because it opens the popup from
    // the list of offerTemplates, which is ordered differently.
    shop.offerButtons.push_back(details.onTap(shop, &shopView::showLiBao, pack.offer));

    ui::label(card, "name",
              {.text = tables().shopData.at(pack.product).name, .at = {41, 24}, .size = {88, 52}, .fontSize = 17});
    const ui::ButtonOptions button{.at = {41, -29}, .size = {86, 44}, .fontSize = 21};
    addPriceButton(card, button).onTap(shop, &shopView::buyRmb, pack.product);
    // The mark lies over the price button and stays hidden until the pack counts as bought.
    addDoneMark(card, "bought", key_yigoumai, {button.at, {82, 30}}, 17).hide();
    if (pack.product == SHOP_TYPE_ZHOUKALIBAO) addWeeklyCardStates(card, shop, button);
}

void addProducts(Node& panel, shopView& shop) {
    Node& shelf = ui::group(panel, "products");
    // The diamond bundles are the products numbered below the first pack, so that pack's number is
    // also their count. If it were 6, products 0 to 5 would share the row. A new bundle therefore
    // has to be numbered before the packs.
    const int bundles = packs[0].product;
    for (int product = 0; product < bundles; ++product) addDiamondBundle(shelf, shop, product, bundles);
    for (int index = 0; index < std::ssize(packs); ++index) addPack(shelf, shop, index);
    shop.m_zuanshiPancel = shelf;
}

}  // namespace

Node& buildShop(Node& parent) {
    // The dimming is light, and the frame leaves the top free, so that the counters of the view below can be read.
    Node& root = ui::dim(parent, "shop", 0.35f);
    // The panel starts at offScreenY, so it has to be moved before the shop can be seen. The
    // shopView sits on this panel and not on the dimmed root.
    Node& panel = ui::screen(root, "panel").setY(shopView::offScreenY);
    shopView& shop = panel.add<shopView>();
    Node& frame =
        ui::panel(panel, "frame", {.title = key_shangdian, .at = {0, -33}, .size = {984, 506}, .ribbonWidth = 280});
    // Tabs and products are children of the panel and come after the frame, so that they are drawn
    // on top of it.
    addTabs(panel, shop);
    addProducts(panel, shop);
    shop.m_coin = ui::counter(panel, "coin", incoType::coinIco, {228, 178}, 126);
    shop.m_rmb = ui::counter(panel, "rmb", incoType::rmbIco, {380, 178}, 126);
    ui::closeButton(frame).onTap(shop, &shopView::close);

    shop.m_successTip = buildRewardPopup;
    shop.m_showDesTip = buildMessagePopup;
    shop.m_coicTx = buildCoinBurst;
    // Kept in the order of offer::Index, which the details buttons of the packs pass to showLiBao.
    shop.m_libao = offerTemplates();
    return root;
}
