/*
 * Builds the panels from which a main or a special level is started, and the tooltips that explain
 * their terms. The main panel adds a choice of stages on top; the special one has a picture and a
 * text in that space. Terms, boosters and start button come from one function, so both panels have
 * the same node names and handlers. The finished nodes go to the map view, and both panels and all
 * bubbles start hidden.
 */
#include "framework/profile/player_manager.hpp"
#include "map/world_map.hpp"
#include "scenes/map/map_parts.hpp"

namespace {

using ui::Ink;

/// From one stage's star to the next.
constexpr float stageSpacing = 150;

/// Shows the start button's price only to a player who pays it.
class EnergyPrice : public Component {
public:
    // Asked again at each layout, so the button follows a change in the player's energy. Without a
    // price the caption moves from -42 to the middle. The three children are found by name and
    // must exist on the same node.
    void onLayout() override {
        const bool pays = !profile().hasUnlimitedEnergy();
        node().child("energy").setActive(pays);
        node().child("cost").setActive(pays);
        node().child("Text").setX(pays ? -42 : 0);
    }
};

void addStages(Node& content, bigMapView& map) {
    constexpr float y = 188;
    // Added first, so that it glows behind the track and the stars.
    ui::image(content, "chosen",
              {.sprite = "UI/kit/glow", .at = {0, y}, .size = {200, 200}, .color = Color::hex(0xffc93c)});
    // Two steps long, 300 in all, so it runs from the centre of the first star to that of the
    // third.
    Node& track =
        ui::image(content, "slider", {.sprite = "UI/kit/bar_back", .at = {0, y - 4}, .size = {2 * stageSpacing, 26}});
    ui::image(track, "Fill", {.sprite = "UI/kit/bar_gold"}).stretch(3).image().fill = Image::Fill::Horizontal;

    Node& stars = ui::group(content, "star", {.at = {0, y}});
    for (int stage = 0; stage < stagesPerLevel; ++stage) {
        const std::string number = std::to_string(stage + 1);
        // Subtracting 1 centres three stages at -150, 0 and 150; another number of stages would
        // need another offset.
        Node& entry =
            ui::pictureButton(stars, number, {.sprite = "UI/other/big_12", .at = {stageSpacing * (stage - 1), 0}});
        ui::label(entry, "num", {.text = number, .at = {0, -4}, .fontSize = 34, .ink = Ink::Light});
        // The handler gets the stage counted from 0, while the node's name and label count from 1.
        entry.onTap(map, &bigMapView::refreshSelectGq, stage);
    }
    // Relies on a star named "3", so there must be at least three stages.
    ui::label(ui::group(stars.child("3"), "money").hide(), "Text", {});
    ui::label(ui::group(content, "tip", {.at = {0, 114}}), "text",
              {.size = {470, 36}, .fontSize = 28, .ink = Ink::Heading});
}

void addTerms(Node& content, bigMapView& map, float y) {
    // Three cards of 146 and two gaps of 14 take 466 of the 480.
    Node& terms = ui::row(content, "limit", {.at = {0, y}, .size = {480, 108}, .spacing = {14, 0}});
    // The order matters: a card's index goes to showDesTip, and addTooltips lists its bubbles
    // under the same names in the same order. Only the rule has a fixed caption; the others start
    // empty.
    const std::pair<const char*, std::string> cards[] = {
        {"target", ""}, {"limit", ""}, {"stop", localised("Rule", "规则")}};
    for (const auto& [name, caption] : cards) {
        // Must be read before the card is added, or the first index would be 1.
        const int index = terms.childCount();
        Node& card =
            ui::pressable(ui::card(terms, name, {0, 0}, {146, 108})).onTap(map, &bigMapView::showDesTip, index);
        ui::icon(card, "icon", "", {0, 18}, 58);
        ui::label(card, "num", {.text = caption, .at = {0, -30}, .size = {130, 36}, .fontSize = 28});
        ui::icon(card, "info", "UI/icon/info", {56, 37}, 24);
    }
}

void addBoosters(Node& content, bigMapView& map) {
    Node& boosters = ui::group(content, "select", {.at = {0, -88}});
    for (int kind = 0; kind < preLevelBoosterCount; ++kind) {
        const std::string number = std::to_string(kind);
        // As with the stages, kind - 1 centres three boosters, at -160, 0 and 160. The kind
        // counted from 0 is used for the name, the icon and the handler alike.
        Node& disc = ui::pictureButton(boosters, "dj" + number,
                                       {.sprite = "UI/kit/disc", .at = {160 * (kind - 1), 0}, .size = {94, 94}});
        disc.onTap(map, &bigMapView::useDj, kind);
        ui::image(disc, "get", {.sprite = "UI/kit/ring", .size = {88, 88}, .color = Color::hex(0x5cc832)});
        ui::icon(disc, "icon", incoType::dj + number, {0, 1}, 64);
        // Shares its place with the number, which is added after it to be drawn on top.
        ui::image(disc, "count", {.sprite = "UI/kit/badge", .at = {38, -28}, .size = {40, 34}});
        ui::label(disc, "num", {.at = {38, -28}, .fontSize = 21, .ink = Ink::Light});
        ui::icon(disc, "get_jiao", "UI/icon/tick", {38, 32}, 40);
        ui::label(disc, "name", {.text = djName::booster(kind), .at = {0, -66}, .size = {150, 28}, .fontSize = 21});
    }
}

/// What both panels have: the frame, the terms of the stage, the boosters and the start button.
void addStageSetup(Node& body, Node& content, bigMapView& map) {
    addTerms(content, map, 32);
    addBoosters(content, map);
    Node& start = ui::button(body, "start", {.key = key_start, .at = {0, -222}, .size = {290, 76}, .fontSize = 36});
    // Narrowed to make room for the price: shifted to -42, a caption of 160 ends at 38, about
    // where the bolt begins.
    start.child("Text").setSize({160, 56});
    ui::icon(start, "energy", "UI/icon/bolt", {58, 3}, 44);
    ui::label(start, "cost",
              {.text = std::to_string(bigMapView::energyPerStage), .at = {92, 3}, .fontSize = 34, .ink = Ink::Light});
    // EnergyPrice looks for the bolt, the cost and the caption, so it belongs on this button.
    start.onTap(map, &bigMapView::startGame).add<EnergyPrice>();
    // A tap on the panel's body puts away an open tooltip.
    body.onTap(map, &bigMapView::hideDesTip);
}

/// Low enough that its ribbon leaves the counters of energy, coins and diamonds in sight.
ui::Dialog addPanel(Node& root, std::string name, std::string title) {
    const ui::Dialog panel =
        ui::dialog(root, std::move(name), {.titleText = std::move(title), .at = {0, -30}, .size = {580, 590}});
    panel.root.hide();
    return panel;
}

void addMainPanel(Node& root, bigMapView& map) {
    const auto [panel, body] = addPanel(root, "levelPanel", localised("Level", "关卡"));
    Node& content = ui::group(body, "content");
    addStages(content, map);
    addStageSetup(body, content, map);
    ui::closeButton(body).setScale(1.15f).onTap(map, &bigMapView::closeSeleView);
    // The map view gets the whole dialog to show and hide, and the content apart from it to fill
    // in.
    map.mask = panel;
    map.m_seleGqView = content;
}

void addSpecialPanel(Node& root, bigMapView& map) {
    const auto [panel, body] = addPanel(root, "specialPanel", localised("Special Level", "特殊关卡"));
    ui::image(body, "glow", {.sprite = "UI/kit/glow", .at = {-140, 168}, .size = {220, 190}, .color = ui::gold});
    ui::image(body, "van", {.sprite = "UI/map/van", .at = {-140, 170}, .scale = 1.35f});
    ui::label(body, "about",
              {.text = localised("A busy day at the parlour!\nYour first win earns\na special prize.",
                                 "冰激凌店的繁忙一天，\n首次通关有特别奖励！"),
               .at = {90, 166},
               .size = {280, 120},
               .fontSize = 25,
               .align = Align::Left});
    // With no group of its own for the content, the body serves as both, and the terms and
    // boosters are its direct children.
    addStageSetup(body, body, map);
    ui::closeButton(body).setScale(1.15f).onTap(map, &bigMapView::closeSpecialSeleView);
    map.specialMask = panel;
}

void addTooltips(Node& root, bigMapView& map) {
    Node& tips = ui::group(root, "tooltips");
    for (const char* name : {"target", "limit", "stop"}) {
        // The bubble hangs 92 above its holder, so moving the holder moves both. With the holder
        // on the centre of a card 108 high, the bubble's lower edge at 54 meets the card's upper
        // edge.
        Node& bubble =
            ui::image(tips.addChild(name), "des", {.sprite = "UI/kit/bubble", .at = {0, 92}, .size = {250, 76}});
        ui::image(bubble, "tail", {.sprite = "UI/kit/bubble_tail", .at = {0, -41}}).setRotation(90);
        ui::label(bubble, "Text", {.at = {0, 2}, .size = {222, 58}, .fontSize = 20});
        bubble.hide().onTap(map, &bigMapView::hideDesTip);
    }
    map.m_desTip = tips;
}

}  // namespace

void addLevelPanels(Node& root, bigMapView& map) {
    addMainPanel(root, map);
    addSpecialPanel(root, map);
    // Added last, because one set of bubbles serves both panels and must lie in front of them.
    addTooltips(root, map);
}
