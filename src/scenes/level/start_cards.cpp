#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"

namespace {

using ui::Ink;

const Vec2 aboveScreen{0, 480};
constexpr float besideChef = 96;

/// Returns the card's panel, which already shows the goal.
Node& addCard(Node& card, float height, float goalY) {
    Node& panel = ui::panel(card, "target", {.title = key_renwumubiao, .at = {besideChef, 0}, .size = {420, height}});
    ui::rays(panel, "rays", {-70, goalY}, 130);
    Node& goal = ui::icon(panel, "target", "", {-70, goalY}, 76);
    ui::label(goal, "num", {.at = {134, 0}, .size = {170, 70}, .fontSize = 56, .ink = Ink::Gold, .align = Align::Left});
    return panel;
}

void addConditions(Node& panel) {
    ui::image(panel, "tray", {.sprite = "UI/kit/card", .at = {0, -72}, .size = {360, 122}});
    Node& row = ui::row(panel, "stop", {.at = {0, -46}, .cellSize = {164, 54}});
    Node& limit = ui::icon(row, "limit", "", {0, 0}, 54).hide();
    ui::label(limit, "num", {.at = {0, -52}, .fontSize = 32});
    Node& rule = ui::icon(row, "stop", "", {0, 0}, 54).hide();
    ui::label(rule, "Text", {.at = {0, -53}, .size = {164, 48}, .fontSize = 19});
}

}  // namespace

void addStartSequence(Node& canvas, cantingView& view) {
    Node& intro = ui::group(canvas, "intro");
    view.startTipmask = ui::dim(intro, "mask");

    view.m_startTip = ui::group(intro, "largeCard", {.at = aboveScreen}).hide();
    addConditions(addCard(*view.m_startTip, 324, 54));
    view.m_startTipSmall = ui::group(intro, "smallCard", {.at = aboveScreen}).hide();
    addCard(*view.m_startTipSmall, 200, -10);

    view.m_tarRole = ui::rig(intro, "chef", {.rig = "chef", .at = {-750, -237}}).rig();
}
