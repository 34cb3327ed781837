/*
 * Builds the pause dialog once, hidden, on the level's canvas. addPausePanel fills its body with
 * booster tiles, two sound switches, the quit and continue buttons and the question asked before
 * quitting. Taps go straight to methods of the view, which is handed the dialog's root, the
 * booster row and the two "off" marks to work with later.
 */
#include "level/level_view.hpp"
#include "scenes/kit/questions.hpp"
#include "scenes/level/parts.hpp"

namespace {

using ui::Look;

void addBoosterTile(Node& row, cantingView& view, int booster) {
    // Indexed by the booster's number, so preLevelBoosterCount must not exceed these three
    // entries; booster 2, for example, reads key_huodeshuangbeijinbi.
    constexpr TextKey_Idx effects[] = {key_shiwukuaisuwancheng, key_buhuishaojiaoshiwu, key_huodeshuangbeijinbi};
    const Vec2 size{148, 176};
    Node& tile = ui::pictureButton(row, "dj" + std::to_string(booster), {.sprite = "UI/kit/card_light", .size = size});
    tile.onTap(view, &cantingView::useDj, booster);
    ui::image(tile, "getTwo", {.sprite = "UI/kit/card_gold", .size = size});
    ui::label(tile, "name", {.text = djName::booster(booster), .at = {0, 66}, .size = {132, 26}, .fontSize = 20});
    ui::icon(tile, "icon", qzt::Globle::getIconPathByItemType(booster), {0, 14}, 72);
    ui::image(tile, "stock", {.sprite = "UI/kit/badge", .at = {38, -10}, .size = {34, 28}});
    ui::label(tile, "num", {.at = {38, -10}, .fontSize = 17, .ink = ui::Ink::Light});
    ui::label(tile, "effect", {.key = effects[booster], .at = {0, -52}, .size = {128, 44}, .fontSize = 17});
    ui::icon(tile, "get", "UI/icon/tick", {-42, -6}, 38);
}

/// Returns the mark that shows it is off.
Node& addSwitch(Node& body, const char* name, float x, cantingView& view, void (cantingView::*flip)()) {
    // The name does double duty as node name and icon file: "music" loads "UI/icon/music".
    Node& button = ui::button(
        body, name, {.at = {x, -138}, .size = {60, 60}, .look = Look::Blue, .icon = std::string("UI/icon/") + name});
    return ui::image(button.onTap(view, flip), "off", {.sprite = "UI/level/muted", .at = {0, 2}});
}

void addQuitQuestion(Node& body, cantingView& view) {
    // The mask and the tip are siblings, each hidden by itself, so asking the question takes
    // showing both.
    ui::dim(body, "mask").hide();
    Node& tip = ui::panel(body, "tip", {.title = key_areyousure, .size = {440, 270}}).hide();
    ui::icon(tip, "energy", "UI/icon/bolt", {-160, 26}, 64);
    ui::label(tip, "question", {.key = key_tuichusunshitili, .at = {32, 26}, .size = {320, 90}});
    ui::leaveOrStay(tip, view, &cantingView::deletePower, &cantingView::closePowerTip);
}

}  // namespace

void addPausePanel(Node& canvas, cantingView& view) {
    const auto [root, body] =
        ui::dialog(canvas, "pausePanel", {.titleText = localised("Paused", "暂停"), .size = {540, 400}});
    view.m_PausePancel = root.hide();
    ui::label(body, "heading", {.key = key_shifoushiyongdaoju, .at = {0, 132}, .ink = ui::Ink::Heading});
    view.m_djPancel = ui::row(body, "boosters", {.at = {0, 18}, .spacing = {12, 0}});
    // The row must already be stored in the view, because the tiles are added through that
    // pointer.
    for (int booster = 0; booster < preLevelBoosterCount; ++booster) addBoosterTile(*view.m_djPancel, view, booster);

    view.m_stopClip = addSwitch(body, "music", -204, view, &cantingView::stopClip);
    view.m_stopMus = addSwitch(body, "sound", -136, view, &cantingView::stopMusic);
    ui::button(body, "quit", {.key = key_tuichu, .at = {-26, -138}, .size = {124, 60}, .look = Look::Red})
        .onTap(view, &cantingView::showDelPowerTip);
    ui::button(body, "continue", {.key = key_jixuyouxi, .at = {140, -138}, .size = {188, 60}})
        .onTap(view, &cantingView::closePausePancel);
    // Comes after the buttons so that the question's mask follows them in the body.
    addQuitQuestion(body, view);
}
