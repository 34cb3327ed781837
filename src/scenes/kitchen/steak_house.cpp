/*
 * Builds the steak house's stations: a table of plates, a grill and a hob each fed by a tray, a
 * row of bins and three wine taps. The table comes first because the bins need its row of plates,
 * and each appliance is built before its tray, which is given the appliance's node for its slots.
 * addSteak and addPasta are passed on uncalled, as the templates for the trays' raw food.
 */
#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/station_frame.hpp"
#include "kitchen/upgrades.hpp"
#include "kitchen/wine_machine.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "scenes/kitchen/stations.hpp"

namespace stations {

namespace {

constexpr RestaurantType steakHouse = RESTAURANT_TYPE_NIUPAI;
constexpr const char* plate = "UI/food1/plate";
// Shared by the grill and the hob, so changing its length changes the number of slots on both.
constexpr std::array slotXs{-100.f, 0.f, 100.f};
const Vec2 glassSize{46, 64}, glassAt{0, -46};

Node& addSteak(Node& holder) {
    zhushi& steak = addBase(holder, {"steak", steakHouse, FOODTYPE_NIUPAI, BaseFood_NIUPAI, plate, "loop_sizzle"});
    steak.m_skele = ui::rig(steak.node(), "skele", {.rig = "kitchen/simmer", .skin = "grill", .clip = "0"}).rig();
    return steak.node();
}

Node& addPasta(Node& holder) {
    Node& pasta = addBase(holder, {"pasta", steakHouse, FOODTYPE_YIMIAN, BaseFood_MIANTIAO, plate, "loop_boil"}).node();
    // Each level gets its own rig and picture, "skele1" with "hu_1" and so on. All start hidden,
    // whereas the steak has a single rig that goes into m_skele.
    for (int level = 1; level <= maxUpgradeLevel; ++level) {
        const std::string look = std::to_string(level);
        ui::rig(pasta, "skele" + look, {.rig = "kitchen/simmer", .clip = "0"}).hide();
        ui::image(pasta, "hu_" + look, {.sprite = "UI/food1/hu_2_" + look}).hide();
    }
    return pasta;
}

/// What holds the food of a slot, under the effects of cooking and burning.
void addHeat(Node& slot, Vec2 at, const char* cookingEffect) {
    ui::group(slot, "food", {.at = at, .size = cookingSize});
    addEffect(slot, "tx", cookingEffect, at, 0.8f);
    addEffect(slot, "tx_2", "fx_smoke", at, 0.8f);
}

Node& addGrill(Node& kitchen) {
    Node& grill =
        ui::image(kitchen, "grill", {.sprite = atLevel("UI/food1/grill_", DEVICE_KAOROUJIA), .at = {340, -72}});
    grill.add<deviceForUse>().device = DEVICE_KAOROUJIA;
    for (const float x : slotXs) {
        // The count is read before the slot joins the grill, so the names run slot1, slot2, slot3
        // from left to right. Another child added to the grill ahead of this loop would shift
        // them.
        Node& slot = ui::group(grill, "slot" + std::to_string(grill.childCount() + 1), {.at = {x, 8}});
        addPadlock(slot, {0, 0}).hide();
        addHeat(slot, {0, 0}, "fx_sizzle");
    }
    return grill;
}

Node& addHob(Node& kitchen) {
    Node& hob = ui::image(kitchen, "hob", {.sprite = "UI/food1/hob", .at = {340, -180}});
    hob.add<deviceForUse>().device = DEVICE_MIANGUO;
    for (const float x : slotXs) {
        Node& slot = ui::group(hob, "guo" + std::to_string(hob.childCount() + 1), {.at = {x, 18}});
        ui::image(slot, "lockImage", {.sprite = atLevel("UI/food1/pot_", DEVICE_MIANGUO)});
        addHeat(slot, {0, 16}, "fx_steam");
        // The slot is already a child by now, so the count equals its own number: at level 1, guo1
        // stays open while guo2 and guo3 get a padlock. The grill instead gives each slot a hidden
        // one.
        if (hob.childCount() > kitchen::applianceLevel(DEVICE_MIANGUO)) addPadlock(slot, {0, -10}).name = "padlock";
    }
    return hob;
}

jiushuiDevice& addWineTap(Node& kitchen, int number) {
    // Taps run leftwards, 58 apart: numbers 0, 1 and 2 stand at x -360, -418 and -476.
    const Vec2 at{-360 - 58 * number, -114};
    const std::string stand = atLevel("UI/food1/wine_tap_", DEVICE_HONGJIUJI);
    // The tap covers these two unless it is locked.
    ui::image(kitchen, "lockedTap", {.sprite = stand, .at = at, .color = Color{}.withAlpha(0.3f)});
    addPadlock(kitchen, at);
    Node& node = ui::image(kitchen, "wine" + std::to_string(number), {.sprite = stand, .at = at});
    auto& tap = node.add<jiushuiDevice>();
    tap.m_deviceId = number;
    tap.m_createTime = tables().deciveUpgrade.at(DEVICE_HONGJIUJI).time;
    tap.go = servedItem<jiushui>("glass", dishMadeOf(steakHouse, {FOODTYPE_HONGJIU}), glassSize, glassSize,
                                 "UI/food1/beizi");
    tap.m_jiuping = ui::group(node, "jiuping", {.at = {0, 40}});
    ui::image(*tap.m_jiuping, "water", {.size = {40, 88}});
    ui::image(node, "tem", {.sprite = "UI/food1/glass_empty", .at = glassAt});
    tap.m_ske = ui::rig(node, "pour", {.rig = "kitchen/wine_pour"}).hide().rig();
    tap.m_deviceJiuBei = ui::group(node, "holder", {.at = glassAt, .size = glassSize});
    // The gauge starts at scale 0 inside a dial of scale 0.85, so it stays unseen until its own
    // scale is raised.
    tap.m_timer = addGauge(ui::group(node, "dial", {.at = {0, 52}}).setScale(0.85f), {0, 0}, 0);
    node.onTap(tap, &jiushuiDevice::click);
    return tap;
}

void addWineTaps(Node& kitchen) {
    // All three taps must exist before the lists are filled, because each tap's m_pawn takes the
    // holders of all three, its own included, in the order 0, 1, 2.
    const std::array taps{&addWineTap(kitchen, 0), &addWineTap(kitchen, 1), &addWineTap(kitchen, 2)};
    for (jiushuiDevice* tap : taps) {
        for (const jiushuiDevice* other : taps) tap->m_pawn.push_back(other->m_deviceJiuBei);
    }
}

}  // namespace

Node& addSteakHouse(Node& kitchen) {
    Node& plates = addPlateTable(kitchen, steakHouse, DEVICE_PANZI, plate);
    addTray(kitchen, FOODTYPE_NIUPAI, {104, -76}, addGrill(kitchen), addSteak);
    addTray(kitchen, FOODTYPE_YIMIAN, {104, -166}, addHob(kitchen), addPasta);
    addBinRow(kitchen,
              {FOODTYPE_YUMI, FOODTYPE_YANGCONG, FOODTYPE_HEIJIAOZHI, FOODTYPE_JIEMOJIANG, FOODTYPE_YIDALIROU,
               FOODTYPE_PEIGEN},
              plates);
    addWineTaps(kitchen);
    return plates;
}

}  // namespace stations
