/*
 * Holds the parts that stations are put together from: gauges, padlocks, effects, sounds, bins,
 * trays, tables and base foods. A table makes the row of places, bins and trays are given a node
 * as the target for their food, and addBase builds a food with its plate, layers, gauge and
 * touches. Other code finds some of the children by name, such as "timer" and "allFood", so those
 * names cannot be changed here alone.
 */
#include "scenes/kitchen/stations.hpp"

#include "engine/audio_source.hpp"
#include "framework/data/constants.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/dispenser.hpp"
#include "kitchen/station_frame.hpp"
#include "kitchen/upgrades.hpp"
#include "scenes/kitchen/recipes.hpp"

namespace stations {

namespace {

const Vec2 binSize{96, 68};
// The longest recipes, such as pepper steak with corn and onion, have four layers. A longer one
// needs a higher number here, because each layer has a picture of its own.
constexpr int mostLayers = 4;
/// Seconds from done to burnt, by ingredient level.
const std::vector<int> burnSeconds{7, 9, 12};

Vec2 dishBox(RestaurantType restaurant) {
    return restaurant == RESTAURANT_TYPE_BINGJILING ? sundaeSize : dishSize;
}

// The part that bins and trays share; the caller still has to set m_deviceType, and for a tray
// m_create.
device& addDispenser(Node& kitchen, shicaiType ingredient, Vec2 at, Node& target) {
    Node& node = ui::image(kitchen, "bin" + std::to_string(ingredient), {.at = at, .size = binSize});
    ui::image(node, "picture", {.size = binSize});
    auto& dispenser = node.add<device>();
    dispenser.id = ingredient;
    dispenser.m_SpawnPos = target;
    bindTouches(node, dispenser, &device::CreateFood);
    return dispenser;
}

/// Marks a place on a table that an upgrade will open.
void addLockedPlace(Node& table, Vec2 at) {
    ui::image(table, "lockedPlace",
              {.sprite = "UI/kit/circle", .at = at, .size = {74, 48}, .color = Color{}.withAlpha(0.38f)});
    addPadlock(table, at + Vec2(0, 2));
}

/// The plate it travels on, the layers of its recipe and the area that takes taps once it is plated.
void addPlatedLook(Node& base, const std::string& plate, Vec2 size) {
    ui::image(base, "panzi", {.sprite = plate, .size = size}).hide();
    Node& layers = ui::group(ui::group(base, "allFood"), "food");
    for (int i = 0; i < mostLayers; ++i) ui::image(layers, std::to_string(i), {.size = size}).hide();
    ui::group(base, "touch", {.size = size}).hide().takesTouches = true;
}

}  // namespace

// Expects the sprite's name up to its number: at level 2, "UI/food3/stove_" becomes
// "UI/food3/stove_2".
std::string atLevel(const std::string& sprite, DeviceType appliance) {
    return sprite + std::to_string(kitchen::applianceLevel(appliance));
}

Node& addGauge(Node& parent, Vec2 at, float scale) {
    Node& gauge = ui::image(parent, "timer", {.sprite = "UI/other/cook_1", .at = at, .scale = scale});
    Image& ring = ui::image(gauge, "fill", {.sprite = "UI/other/cook_2"}).image();
    ring.fill = Image::Fill::Radial;
    ring.fillAmount = 0;
    return gauge.hide();
}

Node& addPadlock(Node& parent, Vec2 at) {
    return ui::image(parent, "lockImage", {.sprite = "UI/other/cook_lock", .at = at});
}

Node& addEffect(Node& parent, std::string name, std::string rig, Vec2 at, float scale) {
    return ui::rig(parent, std::move(name), {.rig = std::move(rig), .clip = "animation", .at = at, .scale = scale})
        .hide();
}

void addWorkingSound(Node& station, const std::string& sound) {
    auto& source = station.add<AudioSource>();
    source.clip = "audio/" + sound;
    source.loop = true;
    source.setEnabled(false);
}

Node& addBin(Node& kitchen, shicaiType ingredient, Vec2 at, Node& plates) {
    device& bin = addDispenser(kitchen, ingredient, at, plates);
    bin.m_deviceType = DEVICE_TYPE_TIAOLIAO;
    return bin.node();
}

void addBinRow(Node& kitchen, const std::vector<shicaiType>& ingredients, Node& plates) {
    // Bins 96 wide stand 104 apart, so four of them are at -170, -66, 38 and 142. On the seafood
    // deck a fifth, at 246, would reach 294 and overlap the tray that begins at 282.
    Vec2 at{-170, -246};
    for (const shicaiType ingredient : ingredients) {
        addBin(kitchen, ingredient, at, plates);
        at.x += 104;
    }
}

Node& addTray(Node& kitchen, shicaiType food, Vec2 at, Node& slots, Template raw) {
    device& tray = addDispenser(kitchen, food, at, slots);
    tray.m_deviceType = DEVICE_TYPE_NORMAL;
    tray.m_create = std::move(raw);
    return tray.node();
}

Node& addTable(Node& kitchen, RestaurantType restaurant, const TableOptions& options) {
    const std::string sprite = atLevel(foodFolderOf(restaurant) + "table_", options.appliance);
    Node& table = ui::image(kitchen, "table", {.sprite = sprite, .at = options.at});
    // The row is kept apart from the table's picture and its lock marks, so that its children are
    // places only; addPlateTable and the parlour's prep table loop over them.
    Node& row = ui::group(kitchen, plateRowName, {.at = options.at});
    row.add<deviceForUse>().device = options.appliance;
    const int places = 2 * options.columns;
    for (int i = 0; i < places; ++i) {
        // The column is i / 2 and the line i % 2, both centred on zero. With three columns, pitch
        // {92, 89} and lift 13, place 0 is at (-92, -31.5) and place 5 at (92, 57.5).
        const Vec2 cell{float(i / 2) - float(options.columns - 1) / 2, float(i % 2) - 0.5f};
        const Vec2 at = cell * options.pitch + Vec2(0, options.lift);
        ui::image(row, "place" + std::to_string(i), {.at = at, .size = dishBox(restaurant)});
        // Places open from the last one back: with 6 places and 4 portions, 0 and 1 are marked.
        // The mark leaves out the lift, so it lies on the table itself.
        if (i < places - kitchen::portions(options.appliance)) addLockedPlace(table, cell * options.pitch);
    }
    return row;
}

Node& addPlateTable(Node& kitchen, RestaurantType restaurant, DeviceType appliance, const std::string& plate) {
    Node& row = addTable(kitchen, restaurant, {.appliance = appliance, .at = {-156, -114}, .pitch = {108, 78}});
    for (Node* place : row.children()) ui::image(*place, "plate", {.sprite = plate});
    return row;
}

zhushi& addBase(Node& parent, const BaseOptions& options) {
    const Vec2 size = dishBox(options.restaurant);
    Node& node = ui::image(parent, options.name, {.size = size});
    addPlatedLook(node, options.plate, size);
    addGauge(node, {34, 26}, 0.9f);

    auto& base = node.add<zhushi>();
    base.id = base.m_shicaiType = options.food;
    base.m_baseFood = options.kind;
    // The base alone has to be a dish in the book, or this throws; plain fish, for example, is
    // dish 1 of the seafood book.
    base.m_FoodId = dishMadeOf(options.restaurant, {options.food});
    // addTable gives its row this same name.
    base.tartgetPosName = plateRowName;
    base.m_timeHu = burnSeconds;
    // The sound also decides the first state: FOOD_STATE_SHENG with one, FOOD_STATE_SHU without.
    base.isHavaMoreState = !options.sound.empty();
    base.m_foodState = {base.isHavaMoreState ? FOOD_STATE_SHENG : FOOD_STATE_SHU};
    base.m_curStateID = options.restaurant == RESTAURANT_TYPE_NIUPAI ? zhushi::rawPicture : zhushi::noPicture;
    if (base.isHavaMoreState) addWorkingSound(node, options.sound);
    bindTouches(node, base, &zhushi::Click);
    return base;
}

}  // namespace stations
