/*
 * Builds the outer part of the upgrade window: four restaurant switches down the left, three tabs
 * across the top and a backing card, which the page builders then fill. The builders hand taps to
 * upgradeView and leave in its fields the nodes it needs, so addUpgradeWindow must run before
 * those fields are used. The window starts hidden, and so do the three small popups that speak of
 * coins, stars or customers.
 */
#include "framework/widgets/custom_text.hpp"
#include "map/restaurant_gates.hpp"
#include "map/upgrade_window.hpp"
#include "scenes/map/map_parts.hpp"
#include "shop/shop_screen.hpp"

namespace {

using ui::Ink;

Node& addSwitchButton(Node& body, upgradeView& upgrades, int restaurant) {
    const Vec2 size{104, 96};
    // Buttons 96 high step down by 107, which leaves 11 between them: restaurant 1 sits at y 163
    // and restaurant 4 at -158.
    Node& button = ui::card(body, "restaurant" + std::to_string(restaurant), {-412, 270 - 107 * restaurant}, size,
                            "UI/kit/card_light");
    ui::image(button, "sele", {.sprite = "UI/kit/card_gold", .size = size});
    ui::icon(button, "picture", restaurantPicture(restaurant, 1), {0, 1}, 104);
    ui::icon(button, "lock", "UI/icon/lock", {28, -22}, 44);
    button.add<openUpgradeview>(upgrades, restaurant);
    return button.onTap(upgrades, &upgradeView::openUpgradeView, restaurant);
}

Node& addTab(Node& body, std::string name, TextKey_Idx caption, std::string icon, float x) {
    const Vec2 size{220, 52};
    Node& tab = ui::image(body, std::move(name), {.sprite = "UI/kit/tab_off", .at = {x, 188}, .size = size});
    ui::image(tab, "sele", {.sprite = "UI/kit/tab_on", .size = size});
    ui::icon(tab, "icon", std::move(icon), {-76, -1}, 38);
    ui::label(tab, "Text", {.key = caption, .at = {20, -2}, .size = {150, 36}, .fontSize = 25, .ink = Ink::Light});
    return tab;
}

// The popups share one frame and one play button, which leads to goTargetGq whatever was lacking.
// The close button binds its popup with std::ref, so the handler gets this very node and one
// handler serves all three.
Node& addSmallPopup(Node& mask, upgradeView& upgrades, std::string name, std::string icon, TextKey_Idx message) {
    Node& popup = ui::panel(mask, std::move(name), {.title = key_tishi, .size = {440, 310}}).hide();
    ui::icon(popup, "icon", std::move(icon), {0, 58}, 78);
    ui::label(popup, "why", {.key = message, .at = {0, -16}, .size = {370, 60}, .fontSize = 26});
    ui::button(popup, "play", {.key = key_jinruguanqia, .at = {0, -90}, .size = {170, 58}})
        .onTap(upgrades, &upgradeView::goTargetGq);
    ui::closeButton(popup).onTap(upgrades, &upgradeView::hideTransfrom, std::ref(popup));
    return popup;
}

void addSmallPopups(Node& root, upgradeView& upgrades) {
    Node& mask = *(upgrades.m_maskImage = ui::dim(root, "upgradePopups").hide());
    Node& coins = addSmallPopup(mask, upgrades, "needCoins", "UI/icon/coin", key_jinbibuzu);
    // Play moves aside for a shop button of the same width: at 94 and -94, with 170 each, a gap of
    // 18 stays between them.
    coins.child("play").setX(94);
    ui::button(coins, "shop", {.key = key_shangdian, .at = {-94, -90}, .size = {170, 58}, .look = ui::Look::Blue})
        .onTap(upgrades, &upgradeView::showShop, shopView::coinTab);
    upgrades.m_needgetMoney = coins;

    Node& stars = addSmallPopup(mask, upgrades, "needStars", "UI/icon/star", key_nixuyaoshoujixingxing);
    // The icon shifts left to make room for the number beside it.
    stars.child("icon").setX(-32);
    ui::label(stars, "num", {.at = {40, 56}, .fontSize = 44});
    upgrades.m_needStar = stars;
    upgrades.m_needCustomer =
        addSmallPopup(mask, upgrades, "needCustomers", "UI/icon/customer", key_shifouqianwangcantingjiedaiguke);
}

}  // namespace

void addChange(Node& parent, Vec2 at) {
    ui::label(parent, "now", {.at = at - Vec2(46, 0), .size = {60, 32}, .fontSize = 24});
    // Turned by -90 the upward arrow points right, from the present figure to the next.
    ui::icon(parent, "arrow", "UI/icon/arrow_up", at, 26).setRotation(-90);
    ui::label(parent, "next", {.at = at + Vec2(46, 0), .size = {60, 32}, .fontSize = 24}).label().color =
        Color::hex(0x2f9420);
}

Node& addPrice(Node& parent, Vec2 at) {
    Node& price = ui::counter(parent, "speed", "UI/icon/coin", at, 120);
    // addIngredientsPage looks this label up as "speed/money", so the two names must change
    // together.
    price.child("num").name = "money";
    return price;
}

void addUpgradeWindow(Node& root, upgradeView& upgrades) {
    // It leaves the top of the screen to the player's coins.
    const auto [window, body] =
        ui::dialog(root, "upgrades", {.title = key_bingjilingdian, .at = {0, -30}, .size = {1000, 520}});
    window.image().color = Color::bytes(0, 0, 0, 0);
    upgrades.m_upgradeView = window.hide();
    upgrades.m_tip = body.child("title/Text").get<CustomText>();
    ui::closeButton(body).onTap(upgrades, &upgradeView::closeUpgredeView);

    upgrades.onCanting_en = addSwitchButton(body, upgrades, 1);
    upgrades.twoCanting_en = addSwitchButton(body, upgrades, 2);
    upgrades.thrCanting_en = addSwitchButton(body, upgrades, 3);
    upgrades.fourCanting_en = addSwitchButton(body, upgrades, 4);

    upgrades.m_shicaiBut =
        addTab(body, "foodTab", key_caipin, "UI/icon/plate", -168).onTap(upgrades, &upgradeView::clickFoodUpgrade);
    upgrades.m_shebeiBut =
        addTab(body, "deviceTab", key_chuju, "UI/icon/upgrade", 60).onTap(upgrades, &upgradeView::clickDeviceUpgrade);
    upgrades.m_jianzhuBut =
        addTab(body, "restaurantTab", key_canting, "UI/icon/shop", 288).onTap(upgrades, &upgradeView::clickCj);
    // Added before the pages so that it lies behind them.
    ui::card(body, "page", {60, -30}, {812, 388});
    addIngredientsPage(body, upgrades);
    addAppliancesPage(body, upgrades);
    addRestaurantPages(body, upgrades);
    // The popups go on the root after the window, so they lie over it and are not its children.
    addSmallPopups(root, upgrades);
}
