/*
 * Builds the stations where sundaes and cones are made. addParlour makes the prep table first,
 * because the freezer, the sauce machines, the bins and the spare jar are all given its row as
 * their target. The cone machine stands apart, with its own places for cones. A helper creates the
 * nodes, adds the game component and connects its gauge, sound and touches where it has them.
 */
#include "engine/animator.hpp"
#include "engine/tween.hpp"
#include "framework/data/constants.hpp"
#include "kitchen/batch_machines.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/portion_machines.hpp"
#include "kitchen/sauce_machine.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/station_frame.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "scenes/kitchen/stations.hpp"

namespace stations {

namespace {

constexpr RestaurantType parlour = RESTAURANT_TYPE_BINGJILING;
const Vec2 coneTapSize{50, 88};

Node& addCup(Node& holder) {
    zhushi& cup = addBase(holder, {.name = "cup", .restaurant = parlour, .food = FOODTYPE_BINGJILINGBEI});
    ui::rig(cup.node(), "tx", {.rig = "kitchen/sauce_pour", .loop = false}).hide();
    auto& entrance = cup.node().add<Animator>();
    // When the animator raises its event, the dish grows from nothing to full size in 0.25
    // seconds, going a little past it on the way, and then completeAnim is called. The "allFood"
    // node comes from addBase.
    entrance.raised.add(cup, [&cup] {
        Node& look = cup.node().child("allFood").setScale(0);
        tween::scale(look, 1, 0.25f).ease(Ease::OutBack).then(cup, &zhushi::completeAnim);
    });
    entrance.setFlag("isBingjiling", true);
    return cup.node();
}

Node& addPrepTable(Node& kitchen) {
    Node& row =
        addTable(kitchen, parlour, {.appliance = DEVICE_ZHIZUOTAI, .at = {-150, -122}, .pitch = {92, 89}, .lift = 13});
    // No cup is built yet: the row only gets the function that makes one in a given holder.
    row.get<deviceForUse>().m_template = addCup;
    for (Node* place : row.children()) {
        // A cup hangs 20 below its holder's pivot, and the coaster lies under the cup's foot.
        Node& holder = ui::image(*place, "holder", {.sprite = "UI/food2/coaster"});
        // The pivot lies 58 above the picture's middle and 20 above the place's. The coaster's
        // middle therefore ends up 38 below the place's, while a cup, 20 under the pivot, is
        // centred on the place.
        holder.setPivot({0.5f, 0.5f + 58 / holder.size().y}).setPosition(Vec2(0, 20));
    }
    return row;
}

void addConeMachine(Node& kitchen) {
    Node& node = ui::image(kitchen, "coneMachine", {.at = {-412, -112}, .size = {180, 170}});
    auto& machine = node.add<yuantongji>();
    // The cone is the first dish in the parlour's book, so its id here is 0.
    machine.yuantong =
        servedItem<yuantong>("cone", dishMadeOf(parlour, {FOODTYPE_YUANTONGBINGJILING}), coneTapSize, sundaeSize);
    machine.tx = ui::rig(node, "tx", {.rig = "kitchen/cone_swirl", .at = {0, -16}}).hide();
    for (const float x : {0.f, -52.f, 52.f}) {
        // The number is taken before the list grows, so a place and its ring share it: 0 in the
        // middle, 1 on the left, 2 on the right.
        const std::string number = std::to_string(machine.createPawn.size());
        machine.createPawn.emplace_back(ui::group(node, "place" + number, {.at = {x, -16}, .size = coneTapSize}));
        machine.mask.emplace_back(ui::image(node, "ring" + number, {.sprite = "UI/food2/cone_holder", .at = {x, -36}}));
    }
    machine.tm = addGauge(node, {72, 70});
    addWorkingSound(node, "loop_machine");
}

void addSauceMachine(Node& kitchen, shicaiType sauce, float x, Node& plates) {
    const std::string id = std::to_string(sauce);
    const std::string body = atLevel("UI/food2/sauce_machine_" + id + "_", DEVICE_GUOJIANGJI);
    Node& node = ui::image(kitchen, "sauce" + id, {.sprite = body, .at = {x, -98}});
    auto& machine = node.add<guojiangjiDevice>();
    machine.id = sauce;
    machine.animName = "jiang";
    machine.m_SpawnPos = plates;
    machine.one = ui::rig(node, "one", {.rig = "kitchen/sauce_nozzle", .skin = id, .at = {-15, 0}}).rig();
    machine.two = ui::rig(node, "two", {.rig = "kitchen/sauce_nozzle", .skin = id, .at = {15, 0}}).rig();
    addPadlock(node, {0, 22}).hide();
    machine.m_timer = addGauge(node, {26, 66});
    addWorkingSound(node, "loop_pour");
    // Press, release and tap have a handler each; clickDowns and clickDown are different methods.
    node.onPress(machine, &guojiangjiDevice::clickDowns).onRelease(machine, &guojiangjiDevice::clickUps);
    node.onTap(machine, &guojiangjiDevice::clickDown);
}

/// One portion of sauce a stage, for when both nozzles are refilling.
void addSpareJar(Node& kitchen, Node& plates) {
    Node& jar = ui::image(kitchen, "spareJar", {.sprite = "UI/food2/13_1_u", .at = {394, -246}});
    auto& portion = jar.add<guojiang>();
    // The sauce machine at x 56 has this food id too, so the jar stands in for that sauce alone.
    portion.m_FoodId = FOODTYPE_PUTAOJIANG;
    portion.m_SpawnPos = plates;
    bindTouches(jar, portion, &guojiang::Click);
}

void addFreezer(Node& kitchen, Node& plates) {
    Node& node = ui::group(kitchen, "freezer", {.at = {394, -116}, .size = {210, 180}});
    // One rig for each upgrade level, all hidden at first and told apart by the level in their
    // name, from "ske1" up.
    for (int level = 1; level <= maxUpgradeLevel; ++level) {
        const std::string look = std::to_string(level);
        ui::rig(node, "ske" + look, {.rig = "kitchen/freezer", .skin = look, .clip = "4"}).hide();
    }
    auto& freezer = node.add<bingguiDevice>();
    freezer.id = FOODTYPE_BINGJILING;
    freezer.m_type = DEVICE_BINGGUI;
    freezer.m_SpawnPos = plates;
    freezer.timer_gm = addGauge(node, {86, 70}, 1.15f);
    addWorkingSound(node, "loop_machine");
    bindTouches(node, freezer, &bingguiDevice::CreateFood);
}

}  // namespace

Node& addParlour(Node& kitchen) {
    Node& plates = addPrepTable(kitchen);
    addFreezer(kitchen, plates);
    addSauceMachine(kitchen, FOODTYPE_CAOMEIJIANG, 216, plates);
    addSauceMachine(kitchen, FOODTYPE_MIHOUTAOJIANG, 136, plates);
    addSauceMachine(kitchen, FOODTYPE_PUTAOJIANG, 56, plates);
    addBin(kitchen, FOODTYPE_QIAOKELISUI, {60, -244}, plates);
    addBin(kitchen, FOODTYPE_MIANHUATANG, {166, -244}, plates);
    addBin(kitchen, FOODTYPE_YINGTAO, {272, -244}, plates);
    addSpareJar(kitchen, plates);
    addConeMachine(kitchen);
    return plates;
}

}  // namespace stations
