/*
 * Builds the three hidden popups that stand in the player's way on the map: too few stars, a
 * restaurant that is still closed, and too little energy. Each is a dialog whose root goes to the
 * map, which shows it when needed; star counts, the picture and the restaurant's name are left
 * blank here. Buttons and crosses call back into the map.
 */
#include "map/world_map.hpp"
#include "scenes/map/map_parts.hpp"

namespace {

using ui::Ink;

void addNeedStars(Node& root, bigMapView& map) {
    const auto [popup, body] = ui::dialog(root, "needStars", {.title = key_tishi, .size = {420, 310}});
    ui::label(body, "why", {.key = key_nixuyaoshoujixingxing, .at = {0, 70}, .size = {350, 60}, .fontSize = 26});
    ui::card(body, "card", {0, 0}, {240, 76});
    ui::icon(body, "star", "UI/icon/star", {-66, 2}, 58);
    ui::label(body, "num", {.at = {32, 1}, .fontSize = 36});
    // The flag names the popup that asks, here and in hideTip: false for this one, true for the
    // restaurant's.
    ui::button(body, "find", {.key = key_find, .at = {0, -90}, .size = {200, 58}})
        .onTap(map, &bigMapView::findGq, false);
    ui::closeButton(body).onTap(map, &bigMapView::hideTip, false);
    map.m_needGq = popup.hide();
}

void addRestaurantStars(Node& root, bigMapView& map) {
    const auto [popup, body] = ui::dialog(root, "restaurantStars", {.title = key_niupaiguan, .size = {600, 350}});
    constexpr float left = -150, right = 118;
    // One dialog serves two states. This group holds what is seen when the stars suffice,
    // "lockImage" what is seen when they do not, and the parts added straight to the body, such as
    // the picture and the star count, are common to both.
    Node& earned = ui::group(body, "unlockImage");
    ui::rays(earned, "rays", {left, -8}, 270);
    ui::label(earned, "why",
              {.text = localised("You have the stars.\nOpen the doors!", "星星够了，\n快开门营业吧！"),
               .at = {right, 76},
               .size = {280, 70},
               .fontSize = 25});
    // Stands between the two groups on purpose: the rays come before it and the padlock after it,
    // so one belongs behind the picture and the other on it.
    ui::image(body, "picture", {.at = {left, 0}, .size = {280, 228}});

    Node& wanting = ui::group(body, "lockImage");
    ui::icon(wanting, "padlock", "UI/icon/lock", {left, -70}, 80);
    ui::label(wanting, "why",
              {.text = localised("To open it, earn stars in the", "解锁需要以下餐厅的星星："),
               .at = {right, 94},
               .size = {290, 32},
               .fontSize = 21});
    ui::label(wanting, "where", {.at = {right, 60}, .size = {290, 34}, .fontSize = 26, .ink = Ink::Heading});

    ui::card(body, "card", {right, -8}, {240, 76});
    ui::icon(body, "star", "UI/icon/star", {right - 66, -6}, 58);
    ui::label(body, "num", {.at = {right + 32, -7}, .fontSize = 36});
    ui::button(body, "find", {.key = key_find, .at = {right, -100}, .size = {220, 62}})
        .onTap(map, &bigMapView::findGq, true);
    // Has the same place and size as "find", so one of the two is to be visible at a time: "find"
    // while stars are wanting, this one when they suffice.
    Node& unlock =
        ui::button(body, "unlock", {.key = key_jiesou, .at = {right, -100}, .size = {220, 62}, .fontSize = 30});
    unlock.onTap(map, &bigMapView::unlockCanTing, 0).idleMotion = IdleMotion{.pulse = 0.04f, .period = 0.8f};
    ui::closeButton(body).onTap(map, &bigMapView::hideTip, true);
    map.m_needGq_NoStar = popup.hide();
}

void addNeedEnergy(Node& root, bigMapView& map) {
    const auto [popup, body] = ui::dialog(root, "needEnergy", {.title = key_tishi, .size = {420, 310}});
    ui::image(body, "glow", {.sprite = "UI/kit/glow", .at = {0, 56}, .color = ui::gold});
    ui::icon(body, "bolt", "UI/icon/bolt", {0, 56}, 84);
    ui::label(body, "why", {.key = key_nengliangbuzu, .at = {0, -18}, .size = {350, 44}, .fontSize = 28});
    // Does the same as the closing cross: both call hideNeedPowerTip without an argument, so the
    // handler cannot tell them apart.
    ui::button(body, "getEnergy", {.key = key_huodenengliang, .at = {0, -90}, .size = {220, 58}})
        .onTap(map, &bigMapView::hideNeedPowerTip);
    ui::closeButton(body).onTap(map, &bigMapView::hideNeedPowerTip);
    map.m_needPowerTip = popup.hide();
}

}  // namespace

void addGatePopups(Node& root, bigMapView& map) {
    addNeedStars(root, map);
    addRestaurantStars(root, map);
    addNeedEnergy(root, map);
}
