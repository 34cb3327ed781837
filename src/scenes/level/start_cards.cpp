#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"

namespace {

using ui::Ink;

const Vec2 aboveScreen{0, 480};
constexpr float besideChef = 96;
/// The chef at about a guest's size, cut at the middle of her apron by the counter.
constexpr float chefScale = 0.75f, chefBelowCounter = 68;

/// Keeps the goal's icon and its figure together in the middle of the card, however many digits there are.
class CentredGoal : public Component {
public:
    void onLayout() override {
        Node& goal = node().child("target");
        const float x = -(goal.child("num").label().textSize().x + gap) / 2;
        goal.setX(x);
        node().child("rays").setX(x);
    }

private:
    static constexpr float gap = 11;
};

/// Returns the card's panel, which already shows the goal.
Node& addCard(Node& card, float height, float goalY) {
    Node& panel = ui::panel(card, "target", {.title = key_renwumubiao, .at = {besideChef, 0}, .size = {420, height}});
    ui::rays(panel, "rays", {0, goalY}, 130);
    Node& goal = ui::icon(panel, "target", "", {0, goalY}, 76);
    ui::label(goal, "num", {.at = {134, 0}, .size = {170, 70}, .fontSize = 56, .ink = Ink::Gold, .align = Align::Left});
    ui::label(panel, "explanation", {.at = {0, goalY - 58}, .size = {360, 30}, .ink = Ink::Heading});
    panel.add<CentredGoal>();
    return panel;
}

void addConditions(Node& panel) {
    ui::card(panel, "tray", {0, -88}, {360, 122});
    Node& row = ui::row(panel, "stop", {.at = {0, -62}, .cellSize = {164, 54}});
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
    addConditions(addCard(*view.m_startTip, 356, 76));
    view.m_startTipSmall = ui::group(intro, "smallCard", {.at = aboveScreen}).hide();
    addCard(*view.m_startTipSmall, 226, 14);

    // She walks on the dining room's floor, where the guests do, so that she never stands on or in a piece of the
    // kitchen. The counter hides her feet as it does theirs; she is above the dimmed scene, so a clip does it.
    Node& aisle = ui::group(intro, "aisle", {.at = {0, counterTop}, .size = {3 * canvasSize.x, canvasSize.y}});
    aisle.setPivot({0.5f, 0}).clipsChildren = true;
    Node& chef = ui::chef(aisle, "chef", {.at = {0, -chefBelowCounter}, .scale = chefScale}).setAnchor(aisle.pivot());
    view.m_tarRole = chef.hide().rig();
}
