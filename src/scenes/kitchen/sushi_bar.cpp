/*
 * Builds the sushi bar's stations: a board of plates, eight bins, a rice cooker and a warmer with
 * three miso pots. The board is made first because the bins and the rice cooker take its row of
 * plates, which is also what the caller gets back. The miso pots are not given that row; each has
 * a template for its own bowls.
 */
#include "kitchen/cooked_item.hpp"
#include "kitchen/miso_pot.hpp"
#include "kitchen/rice_cooker.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/station_frame.hpp"
#include "kitchen/upgrades.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "scenes/kitchen/stations.hpp"

namespace stations {

namespace {

constexpr RestaurantType sushiBar = RESTAURANT_TYPE_SHOUSI;
constexpr const char* plate = "UI/food4/plate";
const Vec2 bowlTapSize{80, 64};

Node& addRice(Node& holder) {
    // No sound is given, which makes the rice a base that comes ready on its plate instead of one
    // that cooks on the heat.
    return addBase(holder, {"rice", sushiBar, FOODTYPE_MIFAN, BaseFood_MIFAN, plate}).node();
}

Node& addBoard(Node& kitchen) {
    Node& row = addTable(kitchen, sushiBar,
                         {.appliance = DEVICE_ZHUOBAN, .at = {-186, -114}, .pitch = {116, 78}, .columns = 2});
    // addTable leaves its places without plates, so each one gets its picture here.
    for (Node* place : row.children()) ui::image(*place, "plate", {.sprite = plate});
    return row;
}

/// A lid that starts off its pot, unseen.
Node& addLid(Node& pot, const std::string& sprite, Vec2 at, Vec2 size) {
    return ui::image(pot, "lid", {.sprite = sprite, .at = at, .size = size, .color = Color{}.withAlpha(0)});
}

void addRiceCooker(Node& kitchen, Node& plates) {
    Node& node = ui::image(kitchen, "riceCooker", {.at = {404, -150}, .size = {160, 140}});
    auto& cooker = node.add<mifanguoDevice>();
    cooker.m_SpawnPos = plates;
    cooker.m_create = addRice;
    cooker.m_gaizi = addLid(node, "", {-80, 110}, {136, 56});
    cooker.m_tx = addEffect(node, "tx", "fx_steam", {0, 70});
    cooker.m_timerGm = addGauge(ui::group(node, "dial", {.at = {70, 62}}).setScale(1.15f), {0, 0}, 0);
    bindTouches(node, cooker, &mifanguoDevice::createFood);
}

void addMisoPot(Node& warmer, Vec2 at) {
    // Read before the pot joins the warmer, so the pots are numbered 1, 2 and 3. The number also
    // becomes m_unloclLv.
    const int number = warmer.childCount() + 1;
    Node& node = ui::image(warmer, "miso" + std::to_string(number), {.at = at, .size = dishSize});
    auto& pot = node.add<doufutangDevice>();
    pot.m_unloclLv = number;
    pot.m_template = servedItem<doufutang>("bowl", dishMadeOf(sushiBar, {FOODTYPE_DOUFUTANG}), bowlTapSize, dishSize);
    pot.m_gaizi = addLid(node, "UI/food4/miso_lid", {0, 50}, {76, 32});
    pot.m_tx_sheng = addEffect(node, "tx_sheng", "fx_steam", {0, 24}, 0.6f);
    pot.m_tx_shu = addEffect(node, "tx_shu", "fx_twinkle", {0, 22}, 0.8f);
    pot.m_timerGm = addGauge(ui::group(node, "dial", {.at = {28, -14}}).setScale(0.8f), {0, 0});
    Node& lidArea = ui::group(node, "click", {.size = bowlTapSize});
    lidArea.onPress(pot, &doufutangDevice::clickDown).onRelease(pot, &doufutangDevice::clickUp);
}

void addMisoWarmer(Node& kitchen) {
    Node& warmer = ui::image(kitchen, "warmer", {.at = {-416, -114}, .size = {180, 176}});
    warmer.add<deviceForUse>().device = DEVICE_DOUFUTANGJINum;
    for (const Vec2 at : {Vec2(0, 44), Vec2(44, -36), Vec2(-44, -36)}) {
        addMisoPot(warmer, at);
        // The pot just added is counted, so the count is its own number: at level 2, pots 1 and 2
        // skip the padlock and pot 3 gets one.
        if (warmer.childCount() <= kitchen::applianceLevel(DEVICE_DOUFUTANGJINum)) continue;
        // The padlock hangs on the kitchen, because an extra child of the warmer would upset the
        // pot numbers and the test above. Its place is therefore worked out from the warmer's: for
        // the second pot, x is -416 + 44 = -372 and y is -114 - 36 - 12 = -162.
        addPadlock(kitchen, warmer.anchoredPosition() + at - Vec2(0, 12));
    }
}

}  // namespace

Node& addSushiBar(Node& kitchen) {
    Node& plates = addBoard(kitchen);
    addBin(kitchen, FOODTYPE_SANWENYU, {10, -72}, plates);
    addBin(kitchen, FOODTYPE_JINQIANGYU, {120, -72}, plates);
    addBin(kitchen, FOODTYPE_TIANXIA, {230, -72}, plates);
    addBin(kitchen, FOODTYPE_YUZI, {10, -156}, plates);
    addBin(kitchen, FOODTYPE_HAIDAN, {120, -156}, plates);
    addBin(kitchen, FOODTYPE_XIEZAI, {230, -156}, plates);
    // The last row has two bins instead of three, so it is shifted by half the spacing of 110: x
    // 65 and 175 fall between 10, 120 and 230.
    addBin(kitchen, FOODTYPE_JIEMO, {65, -240}, plates);
    addBin(kitchen, FOODTYPE_ZICAI, {175, -240}, plates);
    addRiceCooker(kitchen, plates);
    addMisoWarmer(kitchen);
    return plates;
}

}  // namespace stations
