/*
 * Builds the row of cards along the bottom of the map screen and the fold-out menu in its top
 * right corner. Cards are made by one helper and wired to the map or upgrade view by their taps.
 * Nodes that have to change later are handed to the map view through its fields, so the hub must
 * be built before anything reads those. Some buttons get their action from other parts of the
 * scene.
 */
#include "framework/profile/player_manager.hpp"
#include "map/upgrade_window.hpp"
#include "map/world_map.hpp"
#include "scenes/map/map_parts.hpp"
#include "shop/products.hpp"
#include "shop/shop_screen.hpp"

namespace {

using ui::Ink;

/// The hub keeps to the top and the bottom of the screen, which no level reaches.
constexpr float rowY = -244;
// Cards are 68 wide, so 14 stays free between neighbours. The menu's columns use the same step.
constexpr float spacing = 82;

Vec2 fromLeft(int place) {
    return {-466 + spacing * place, rowY};
}

// Counts inwards from the right edge: place 0 is at 466 and place 3 at 220.
Vec2 fromRight(int place) {
    return {466 - spacing * place, rowY};
}

void addScreenButtons(Node& hud, bigMapView& map) {
    addHubButton(hud, "shop", {.key = key_shangdian, .icon = "UI/icon/shop", .at = fromLeft(0)})
        .onTap(map, &bigMapView::showShop, shopView::coinTab);
    Node& tasks =
        addHubButton(hud, "tasks", {.text = localised("Tasks", "任务"), .icon = "UI/icon/tasks", .at = fromLeft(1)});
    // onTap hands back the button, so the dot becomes its child and sits at its upper right
    // corner.
    map.task_red = ui::dot(tasks.onTap(map, &bigMapView::showDailyTask), "dot", {29, 27});
    Node& awards = addHubButton(hud, "achievements",
                                {.text = localised("Awards", "成就"), .icon = "UI/icon/trophy", .at = fromLeft(2)});
    map.achieve_red = ui::dot(awards.onTap(map, &bigMapView::showChengJiu), "dot", {29, 27});
    map.m_clothButton = addHubButton(hud, "wardrobe", {.key = key_yigui, .icon = "UI/icon/wardrobe", .at = fromLeft(3)})
                            .onTap(map, &bigMapView::selectCloth);
}

void addOfferButtons(Node& hud, bigMapView& map) {
    Node& packs = addHubButton(hud, "packs", {.key = key_libao, .at = fromRight(1)});
    // A lambda, so that the featured pack is looked up at each tap and not once while the scene is
    // built.
    packs.onTap(map, [&map] { map.showLiBaoView(featuredPack()); });
    // The card is made without a picture, but its "icon" node exists all the same and carries the
    // rig.
    map.m_marivendBut = ui::rig(packs.child("icon"), "gift", {.rig = "map_gift"});

    Node& card = addHubButton(hud, "weeklyCard",
                              {.text = localised("Weekly", "周卡"), .icon = "UI/icon/crown", .at = fromRight(2)});
    Node& days = ui::image(card, "days", {.sprite = "UI/kit/badge", .at = {0, 40}, .size = {94, 26}});
    ui::label(days, "Text", {.size = {84, 22}, .fontSize = 16, .ink = Ink::Light});
    // Its tap is added in addShop, where the reward presenter it calls is made.
    map.m_vipBut = card;

    Node& video = addHubButton(
        hud, "freeDiamonds",
        {.text = "+" + std::to_string(bigMapView::freeDiamonds), .icon = "UI/icon/gem", .at = fromRight(3)});
    ui::icon(video, "video", ui::videoMark, {25, 20}, 28);
    ui::label(video, "txt_time", {.at = {0, 42}, .fontSize = 17, .ink = Ink::Light});
    map.m_watchBut = video.onTap(map, &bigMapView::watch);
}

void addMenu(Node& hud, bigMapView& map) {
    Node& menu = ui::group(hud, "menu", {.at = {474, 250}});
    // The tray slides down from behind the top of this window.
    Node& window = ui::group(menu, "window", {.at = {-146, -159}, .size = {360, 238}});
    // The window reaches up to 119 above its centre and the tray's lower edge starts at 118, so
    // clipping hides nearly all of the tray until it slides down.
    window.clipsChildren = true;
    Node& tray = ui::image(window, "tray", {.sprite = "UI/kit/plaque", .at = {0, 200}, .size = {350, 164}});
    // A tap between the entries stops at the tray and doesn't reach what lies behind it.
    tray.takesTouches = true;
    map.m_MenuTip = tray.hide();

    const auto entry = [&](std::string name, std::string caption, std::string icon) -> Node& {
        // The number of entries so far is the place of the new one, so the tray must hold nothing
        // but entries. Place 4 starts the second row at (-123, -33).
        const int place = tray.childCount();
        const Vec2 at{-123 + spacing * (place % 4), 42 - 75 * (place / 4)};
        // Each entry closes the menu; the handlers chained on below are added to that one.
        return addHubButton(tray, std::move(name), {.text = std::move(caption), .icon = "UI/icon/" + icon, .at = at})
            .setScale(0.9f)
            .onTap(map, &bigMapView::closeMenu);
    };
    // Only closes the menu here. The scene passes this button and "settings" on in MapScreen, for
    // other screens to attach to.
    entry("signIn", localised("Daily Gift", "签到"), "calendar");
    entry("giftCode", localised("Gift Code", "兑换码"), "ticket").onTap(map, &bigMapView::showActiveCode);
    entry("rate", localised("Rate Us", "评价"), "rate").onTap(map, &bigMapView::showLiBaoView, offer::rating);
    entry("share", localised("Share", "分享"), "share").onTap(map, &bigMapView::showLiBaoView, offer::share);
    entry("settings", localised("Settings", "设置"), "gear");
    entry("save", localised("Save", "保存"), "tick").onTap(map, &bigMapView::save).onTap(map, &bigMapView::clickMenu);
    entry("quit", localised("Quit", "退出"), "exit").onTap(map, &bigMapView::showExitPancel);

    ui::button(menu, "toggle", {.size = {60, 58}, .look = ui::Look::Blue, .icon = "UI/icon/menu"})
        .onTap(map, &bigMapView::clickMenu);
    // This arrow starts hidden and the one below it visible, to match a tray that starts shut.
    ui::icon(menu, "shang", "UI/icon/arrow_left", {0, -26}, 22).setRotation(-90).hide();
    ui::icon(menu, "xia", "UI/icon/arrow_left", {0, -26}, 22).setRotation(90);
}

}  // namespace

Node& addHubButton(Node& parent, std::string name, const HubButtonOptions& options) {
    Node& button =
        ui::pictureButton(parent, std::move(name), {.sprite = "UI/kit/card_light", .at = options.at, .size = {68, 66}});
    ui::icon(button, "icon", options.icon, {0, 6}, 48);
    // The caption is 82 wide, the same as the step between cards, so captions of neighbours touch
    // but don't overlap. Callers look up "icon" and "Text" by name.
    ui::label(button, "Text", {options.key, options.text, {0, -27}, {82, 24}, 18, Ink::Light});
    return button;
}

Node& addHub(Node& root, bigMapView& map, upgradeView& upgrades) {
    Node& hud = ui::screen(root, "hud");
    addScreenButtons(hud, map);
    addOfferButtons(hud, map);
    // Takes place 0 from the right, which addOfferButtons leaves free.
    Node& upgrade = addHubButton(hud, "upgrade", {.key = key_shengji, .icon = "UI/icon/upgrade", .at = fromRight(0)});
    upgrade.image().setSprite("UI/kit/card_gold");
    // The level is read at the tap, so the window opens on the restaurant the player has reached
    // by then.
    upgrade.onTap(upgrades, [&upgrades] { upgrades.openUpgradeView(restaurantOfLevel(profile().m_curGqNuM)); });
    addMenu(hud, map);
    return hud;
}
