/*
 * Builds the scrolling world map and ties its parts to the map, the upgrade window and the
 * decorations. The ocean stays still behind a scroll view whose content holds four layers, from
 * back to front: land, sights, level buttons and the chef. Buildings, level buttons and vans are
 * made from the tables of islands and special levels. Taps on buildings, signs and income bubbles
 * carry the number of their restaurant, counted from 1, while the arrays of bigMapView are indexed
 * from 0.
 */
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "map/decorations.hpp"
#include "map/restaurant_gates.hpp"
#include "map/special_level_button.hpp"
#include "map/upgrade_window.hpp"
#include "map/world_map.hpp"
#include "scenes/map/map_parts.hpp"
#include "scenes/map/terrain_graphics.hpp"

namespace {

using ui::Ink;

/// A child of the scrolling content in which places are measured from the map's left end.
Node& addLayer(Node& content, std::string name) {
    return content.addChild(std::move(name)).setAnchor({0, 0.5f});
}

void addStarArc(Node& button, std::string name, const char* sprite) {
    Node& arc = ui::group(button, std::move(name));
    for (int i = -1; i <= 1; ++i) {
        // For i of -1, 0 and 1 the stars are named 1, 2 and 3, stand at heights 30, 37 and 30, and
        // lean by 14, 0 and -14 degrees, so they fan outwards.
        ui::icon(arc, std::to_string(i + 2), sprite, {22 * i, i == 0 ? 37 : 30}, 26).setRotation(-14.f * i);
    }
}

void addLevelButton(Node& road, int level, Vec2 at) {
    Node& button = ui::pictureButton(road, std::to_string(level), {.sprite = "UI/bigView/cooking_btn2", .at = at});
    ui::label(button, "num", {.at = {0, -1}, .fontSize = 26, .ink = Ink::Light});
    // Both arcs have the same places, so a full star covers its empty one and uncovers it when
    // hidden.
    addStarArc(button, "start", "UI/icon/star_empty_small");
    addStarArc(button, "star", "UI/icon/star_small");
    ui::rig(button, "ske", {.rig = "map_sparkle"}).hide();
    ui::image(button, "reward", {.at = {44, 6}, .scale = 0.85f}).hide().idleMotion =
        IdleMotion{.bob = {0, 2}, .phase = level * 0.3f};
    Node& lock = ui::label(button, "lock", {.at = {0, -2}, .fontSize = 18, .ink = Ink::Light}).hide();
    ui::icon(lock, "star", "UI/icon/star", {33, 17}, 28);
    ui::icon(lock, "padlock", "UI/icon/lock", {-33, 17}, 30);
}

void addRoad(Node& content) {
    Node& road = addLayer(content, "gqPawn");
    road.add<OffScreenCuller>();
    for (const Island& island : islands()) {
        // The count of buttons already there is the number of the next one: the first is 0, and
        // the numbers run on from island to island. Any other child added to the road would shift
        // the numbers after it.
        for (Vec2 place : island.levelPlaces()) addLevelButton(road, road.childCount(), place);
    }
}

/// The stars a closed restaurant still needs, and once it has them a green button. It hangs below the building and
/// takes the taps that fall on it, as the building does.
void addUnlockSign(Node& building, upgradeView& upgrades, int restaurant) {
    Node& sign = ui::image(building, "unlock", {.sprite = "UI/kit/plaque", .at = {8, -112}, .size = {170, 46}});
    // The building's tap area ends 100 below its middle, while the sign reaches from -89 down to
    // -135, so most of the sign needs a tap area of its own.
    ui::pressable(sign).onTap(upgrades, &upgradeView::openUpgradeView, restaurant);
    ui::icon(sign, "padlock", "UI/icon/lock", {-74, 4}, 52);
    ui::icon(sign, "star", "UI/icon/star", {-30, 1}, 30);
    ui::label(sign, "num", {.at = {28, 1}, .fontSize = 24, .ink = Ink::Light});

    // Wider and taller than the plaque, so it hides the plaque and the padlock while it is shown.
    Node& ready = ui::image(sign, "ready", {.sprite = "UI/kit/button_green", .at = {-8, 0}, .size = {196, 60}});
    ready.idleMotion = IdleMotion{.pulse = 0.06f, .period = 0.8f};
    ui::label(ready, "Text", {.key = key_jiesou, .at = {0, 3}, .fontSize = 28, .ink = Ink::Light});
    ui::image(ready, "hand", {.sprite = "UI/icon/hand", .at = {106, -22}}).idleMotion =
        IdleMotion{.bob = {5, -5}, .period = 0.8f};
    ui::rig(ready, "twinkle", {.rig = "fx_twinkle", .clip = "animation", .at = {0, 100}, .scale = 2});
}

void addRestaurant(Node& sights, const Island& island, bigMapView& map, upgradeView& upgrades) {
    constexpr std::array badgeXs{-88, -108, -142};  // The building grows wider.
    const int restaurant = island.restaurant;
    Node& building =
        ui::group(sights, "restaurant" + std::to_string(restaurant), {island.building + Vec2(0, 85), {200, 200}});
    ui::pressable(building).onTap(upgrades, &upgradeView::openUpgradeView, restaurant);
    for (int level = 1; level <= maxUpgradeLevel; ++level) {
        // The looks of the different levels stand on one spot, each with its own badge, so they
        // overlap unless one alone is visible.
        Node& look = ui::image(building, "lv" + std::to_string(level),
                               {.sprite = restaurantPicture(restaurant, level), .at = {0, 7}});
        Node& badge = ui::image(
            look, "badge",
            {.sprite = "UI/kit/button_blue", .at = {badgeXs.at(level - 1), -72}, .size = {84, 48}, .scale = 0.68f});
        ui::label(badge, "Text",
                  {.text = "lv." + std::to_string(level), .at = {0, 3}, .fontSize = 28, .ink = Ink::Light});
    }
    // The first restaurant gets no sign, so code that looks for "unlock" must allow for its
    // absence.
    if (restaurant > 1) addUnlockSign(building, upgrades, restaurant);
    map.m_cantingBut[restaurant - 1] = building;
}

void addIncomeBubble(Node& sights, const Island& island, bigMapView& map) {
    // The bubble is a child of the sights, not of the building, so it is culled and hidden apart
    // from it.
    Node& bubble =
        ui::group(sights, "income" + std::to_string(island.restaurant), {island.building + Vec2(-92, 165), {76, 76}});
    ui::pressable(bubble).onTap(map, &bigMapView::getMoney, island.restaurant);
    bubble.idleMotion = IdleMotion{.bob = {0, 4}, .period = 1.6f};
    Node& disc = ui::image(bubble, "disc", {.sprite = "UI/kit/disc", .size = {72, 72}});
    ui::label(disc, "num", {.at = {0, -30}, .fontSize = 24, .ink = Ink::Gold});
    ui::icon(disc, "icon", "UI/icon/tip", {0, 5}, 48);
    map.m_getCoinMoney[island.restaurant - 1] = bubble.hide();
}

// The map keeps this function, not a node, so a call makes a new shower under the given parent. It
// plays once.
Node& buildCoinShower(Node& parent) {
    return ui::rig(parent, "coinShower", {.rig = "fx_coins", .clip = "animation", .scale = 2, .loop = false});
}

void addSpecialLevel(Node& sights, bigMapView& map, SpecialLevel level, Vec2 at) {
    Node& van = ui::pictureButton(sights, "special" + std::to_string(level.id), {.sprite = "UI/map/van", .at = at});
    van.idleMotion = IdleMotion{.pulse = 0.025f};
    ui::label(van, "Text",
              {.text = localised("Special", "特殊关卡"), .at = {0, -58}, .fontSize = 20, .ink = Ink::Gold});
    van.add<specialGq>(map, level);
}

void addDecorations(Node& sights, bigMapTx& decorations) {
    // The tap area sits 14 above the fountain's place and the water 14 below the middle of that
    // area, so the drawing lands exactly on fountainPlace. The tree does the same with 45.
    Node& pool = ui::group(sights, "pool", {fountainPlace + Vec2(0, 14), {112, 90}})
                     .onTap(decorations, &bigMapTx::clickWaterPool);
    decorations.m_waterPool = ui::rig(pool, "water", {.rig = "map_fountain", .clip = "animation", .at = {0, -14}});
    Node& tree = ui::group(sights, "tree", {appleTreePlace + Vec2(0, 45), {80, 96}})
                     .onTap(decorations, &bigMapTx::clickTreePool);
    decorations.m_treeOne = {
        ui::rig(tree, "crown", {.rig = "map_tree", .clip = "animation", .at = {0, -45}, .scale = 1.25f, .loop = false})
            .rig()};

    ui::image(sights, "bigWheel", {.sprite = "UI/map/wheel", .at = bigWheelPlace + Vec2(0, 84)}).idleMotion =
        IdleMotion{.spin = -14};
    ui::image(sights, "windmill", {.sprite = "UI/map/mill", .at = windmillPlace + Vec2(0, 84)}).idleMotion =
        IdleMotion{.spin = 70};
    const Landmark afloat[] = {{"sailboat", {640, 252}}, {"sailboat", {1760, 205}}, {"whale", {2780, 258}},
                               {"whale", {3342, 218}},   {"sailboat", {3900, 256}}, {"sailboat", {4667, 205}},
                               {"sailboat", {5600, 256}}};
    for (const Landmark& each : afloat) {
        Node& node = ui::image(sights, each.sprite,
                               {.sprite = std::string("UI/map/") + each.sprite, .at = each.at, .scale = 0.85f});
        // The phase comes from the place, 0.64 for the first boat and 1.76 for the second, so they
        // do not move in step.
        node.idleMotion = IdleMotion{.bob = {0, 2.5f}, .sway = 3, .period = 3, .phase = each.at.x / 1000};
    }
}

void addSights(Node& content, bigMapView& map, upgradeView& upgrades) {
    Node& sights = addLayer(content, "sights");
    sights.add<OffScreenCuller>();
    addDecorations(sights, map.node().add<bigMapTx>());
    for (const Island& island : islands()) {
        addRestaurant(sights, island, map, upgrades);
        addIncomeBubble(sights, island, map);
    }
    map.m_getMooneyTx = buildCoinShower;
    // The two tables are paired by index, so specialLevelPlaces needs at least as many entries as
    // specialLevels.
    for (std::size_t i = 0; i < specialLevels.size(); ++i)
        addSpecialLevel(sights, map, specialLevels[i], specialLevelPlaces[i]);
}

void addChef(Node& content, bigMapView& map) {
    // The rules give her a fifth of her size, which is too small among these buildings.
    Node& layer = addLayer(content, "chef").setScale(1.6f).setY(7);
    // Places in this layer count 1.6 times: a child at x 100 stands 160 from the map's left end.
    map.m_role = ui::chef(layer, "role", {});
    map.m_role->rig().smoothed = true;
}

}  // namespace

void addWorld(Node& root, bigMapView& map, upgradeView& upgrades) {
    ui::image(root, "ocean", {.sprite = "UI/map/ocean", .size = canvasSize});
    Node& world = ui::scrollView(root, "world",
                                 {.size = canvasSize, .contentSize = {mapWidth, canvasSize.y}, .horizontal = true});
    // One slider is both the view's scrollbar and m_bigMapLu. It is a child of the root, so it
    // does not scroll away with the content.
    map.m_bigMapLu = world.get<ScrollView>().scrollbar = root.addChild("scroll").add<Slider>();
    Node& content = *(map.m_butPawn = world.child("Content"));

    Node& land = addLayer(content, "land");
    addTerrain(land.addChild("terrain"));
    // Marks the place of the road's button 1, the second on the first island, without a picture of
    // its own. That island needs at least two places.
    ui::group(land, "secondLevel", {islands()[0].levelPlaces()[1], {72, 62}});
    addSights(content, map, upgrades);
    addRoad(content);
    addChef(content, map);
}
