/*
 * Builds the stations of the seafood restaurant. The trays are pointed at the pots on the stove,
 * while the kettles and the bins are pointed at the plates. addSeafoodDeck therefore makes the
 * plates before the kettles, and the stove before the trays. The juicer works apart from both,
 * with its own tray of places for the glasses.
 */
#include "engine/particles.hpp"
#include "framework/data/constants.hpp"
#include "kitchen/batch_machines.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/portion_machines.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/station_frame.hpp"
#include "kitchen/upgrades.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "scenes/kitchen/stations.hpp"

namespace stations {

namespace {

constexpr RestaurantType deck = RESTAURANT_TYPE_HAIXIAN;
constexpr const char* bowl = "UI/food3/canting3_5";
constexpr int potCount = 6;
const Vec2 glassTapSize{50, 80};

Template seafood(const char* name, shicaiType food) {
    // The tray keeps this function after the call has ended, so it captures by value. For the name
    // that copies only the pointer, which has to stay valid, as a string literal does.
    return [=](Node& pot) -> Node& {
        // Naming a sound makes addBase start the food in FOOD_STATE_SHENG with isHavaMoreState
        // set.
        zhushi& item = addBase(pot, {name, deck, food, BaseFood_YUXIA, bowl, "loop_boil"});
        item.isLongxiaOrYu = true;
        for (int level = 1; level <= maxUpgradeLevel; ++level) {
            const std::string look = std::to_string(level), skin = std::to_string(food) + "_" + look;
            ui::rig(item.node(), "tangr_" + look, {.rig = "kitchen/seafood", .skin = skin, .at = {-3, 15}}).hide();
        }
        // addBase made the gauge before these rigs, which would otherwise be drawn over it.
        item.node().child("timer").moveToFront();
        return item.node();
    };
}

void addSteam(Node& pot) {
    ui::group(pot, "tx", {.at = {0, 22}, .size = {60, 10}})
        .hide()
        .add<Particles>(ParticleStyle{.sprites = {"UI/fx/wisp"},
                                      .rate = 4,
                                      .speedRange = {28, 44},
                                      .angleRange = {80, 100},
                                      .scaleRange = {0.5f, 0.8f},
                                      .endScale = 1.4f});
}

/// The pots that come last open first; they stand nearest the plates and are filled first.
Node& addStove(Node& kitchen) {
    Node& stove = ui::image(kitchen, "stove", {.sprite = atLevel("UI/food3/stove_", DEVICE_ZAOTAI), .at = {350, -118}});
    stove.add<deviceForUse>().device = DEVICE_ZAOTAI;
    for (int i = 0; i < potCount; ++i) {
        // Two pots to a column, from right to left: "tang6" and "tang5" at x 100, "tang2" and
        // "tang1" at x -100.
        const Vec2 at{100 - 100 * (i / 2), i % 2 == 0 ? 48 : -42};
        Node& pot = ui::image(stove, "tang" + std::to_string(potCount - i), {.at = at, .size = {96, 80}});
        addSteam(pot);
        addEffect(pot, "tx_2", "fx_smoke", {0, 24}, 0.8f);
        // With 2 portions, i from 0 to 3 gets a padlock, which is "tang6" to "tang3". The count
        // comes from DEVICE_ZHUGUO3, while the stove's picture follows DEVICE_ZAOTAI.
        if (i >= potCount - kitchen::portions(DEVICE_ZHUGUO3)) continue;
        // The padlock hangs on the kitchen, so the stove's children are pots only and the stove's
        // position has to be added: for "tang6" that is 350 + 100 = 450 and -118 + 48 - 14 = -84.
        addPadlock(kitchen, stove.anchoredPosition() + at - Vec2(0, 14));
    }
    return stove;
}

// Returns the component instead of the node, because addSeafoodDeck sets one more field on the
// second kettle.
tangliaoji& addKettle(Node& kitchen, shicaiType stock, float x, Node& plates) {
    const std::string id = std::to_string(stock);
    Node& node = ui::image(kitchen, "stock" + id, {.at = {x, -96}, .size = {84, 130}});
    auto& kettle = node.add<tangliaoji>();
    kettle.id = stock;
    kettle.m_type = DEVICE_ZAOTAI;
    kettle.m_SpawnPos = plates;
    kettle.m_image = ui::image(node, "stock", {.sprite = "UI/food3/stock_" + id, .at = {0, 36}}).hide();
    kettle.m_ske = ui::rig(node, "bubbles", {.rig = "kitchen/simmer", .at = {0, 38}}).hide().rig();
    kettle.timer_gm = addGauge(node, {0, -10});
    bindTouches(node, kettle, &tangliaoji::CreateFood);
    return kettle;
}

void addJuicer(Node& kitchen) {
    ui::image(kitchen, "juicerStand",
              {.sprite = "UI/kit/card_light", .at = {-420, -144}, .size = {160, 106}, .color = Color::hex(0xa9c4dc)});
    Node& node = ui::group(kitchen, "juicer", {.at = {-420, -70}, .size = {170, 96}});
    // The rigs are named by the bare level, and all start hidden.
    for (int level = 1; level <= maxUpgradeLevel; ++level) {
        const std::string look = std::to_string(level);
        ui::rig(node, look, {.rig = "kitchen/juicer", .skin = look, .clip = "kong"}).hide();
    }
    auto& juicer = node.add<xiguaji>();
    juicer.m_template = servedItem<xiguazhi>("juice", dishMadeOf(deck, {FOODTYPE_XIGUAZHI}), glassTapSize, {40, 80});
    juicer.m_timeGm = addGauge(node, {66, 30});
    addWorkingSound(node, "loop_juicer");
    bindTouches(node, juicer, &xiguaji::click);

    Node& tray = ui::image(kitchen, "juiceTray", {.sprite = "UI/food3/juice_tray", .at = {-420, -192}});
    // The children are counted before the new place is added, so "place0" is in the middle,
    // "place1" on the right and "place2" on the left.
    for (const float x : {0.f, 54.f, -54.f})
        ui::group(tray, "place" + std::to_string(tray.childCount()), {.at = {x, 33}, .size = glassTapSize});
    juicer.pawn = tray;
}

}  // namespace

Node& addSeafoodDeck(Node& kitchen) {
    Node& plates = addPlateTable(kitchen, deck, DEVICE_ZHIZOTAI3, bowl);
    addKettle(kitchen, FOODTYPE_FANQIETANGDI, 58, plates);
    addKettle(kitchen, FOODTYPE_NONGTANGTANGDI, 146, plates).isHide = true;
    Node& stove = addStove(kitchen);
    addTray(kitchen, FOODTYPE_HAIYU, {330, -248}, stove, seafood("fish", FOODTYPE_HAIYU));
    addTray(kitchen, FOODTYPE_LONGXIA, {440, -248}, stove, seafood("lobster", FOODTYPE_LONGXIA));
    addBinRow(kitchen, {FOODTYPE_HULUOBO, FOODTYPE_XILANHUA, FOODTYPE_NINGMENG, FOODTYPE_HAIXIANJIANG}, plates);
    addJuicer(kitchen);
    return plates;
}

}  // namespace stations
