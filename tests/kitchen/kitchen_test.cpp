/*
 * Implements the steps from which the kitchen tests are built. open writes a stage of its own into
 * the loaded tables, sets upgrades and boosters in the profile and waits for the start. After that
 * everything is done by tapping nodes by name and advancing the game until a condition holds. make
 * is the top of the chain: it reads a recipe, gets the base through plate and the rest through
 * add, or fetches an item that a machine makes whole.
 */
#include "kitchen_test.hpp"

#include <algorithm>

#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/recipe_book.hpp"
#include "kitchen/rice_cooker.hpp"
#include "kitchen/sauce_machine.hpp"
#include "level/customer.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

constexpr int endless = 99999;
// A little more than the double-tap window, so that the next tap counts as a first one.
constexpr double afterDoubleTap = zhushi::doubleTapSeconds + 0.05;

// Overwrites the row in the loaded tables, so it has to run before openStage reads them.
void writeStage(const TestStage& stage, int row) {
    guanqia& record = GameData::instance->levelData.at(row);
    record.gqTarget[0] = GQTARGET_COIN;
    // Neither the coin target nor the time limit can be reached, so a stage ends only by its stop
    // rule or by what a test changes.
    record.gqTargetNum = record.fqLimitNum = endless;
    record.fqLimit = GQCONDITION_TIME;
    record.failedStop = stage.stop;

    // The old stage is left first, so that none is running on the customers that are cleared next.
    leaveStage();
    auto& customers = GameData::instance->levelCustomerData;
    customers.clear();
    const auto addRow = [&](const std::vector<int>& order, int delay) {
        // Keys run 1, 2, 3 in the order in which the rows are added, which holds only because the
        // table was just emptied.
        const int key = int(customers.size()) + 1;
        customers[key] = {.m_id = row, .m_food = order, .m_time = endless, .m_breakTime = delay};
    };
    for (const auto& order : stage.orders) addRow(order, 1);
    // Keeps the table from being empty when the plan has no orders; its delay puts it beyond the
    // length of a test.
    addRow({0}, endless);
}

bool isBase(int ingredient) {
    constexpr std::array bases{FOODTYPE_BINGJILINGBEI, FOODTYPE_NIUPAI,  FOODTYPE_YIMIAN,
                               FOODTYPE_HAIYU,         FOODTYPE_LONGXIA, FOODTYPE_MIFAN};
    return std::ranges::count(bases, ingredient) > 0;
}

}  // namespace

void KitchenTest::open(const TestStage& plan) {
    writeStage(plan, stageRecordOf(plan.level, 0));
    // Rice stays at level 1 whatever the plan says, so prices must be looked up by the level in
    // the profile and not by plan.upgrades.
    for (auto& [ingredient, level] : profile().m_foodLev) level = ingredient == FOODTYPE_MIFAN ? 1 : plan.upgrades;
    for (auto& [appliance, level] : profile().m_DeviceLev) level = plan.upgrades;
    for (const daojuType booster : plan.boosters) profile().m_isUseDaoju[booster] = true;
    openStage(game, plan.level);
    game.untilTrue([] { return stage().m_isStart; });
}

std::vector<zhushi*> KitchenTest::plated() {
    return kitchen::dishesOn(game.node("kitchen/plates"));
}

void KitchenTest::tapBin(int ingredient) {
    game.tap("kitchen/bin" + std::to_string(ingredient));
}

void KitchenTest::doubleTap(Node& target) {
    // The point is taken once, so both taps land on the same spot even if the first one moves the
    // target.
    const Vec2 point = target.canvasRect().center();
    game.tap(point);
    game.tap(point);
}

zhushi& KitchenTest::startCooking(int base) {
    tapBin(base);
    // Only these four bases go on the heat; any other value would be looked for as a lobster.
    const char* name = base == FOODTYPE_NIUPAI   ? "steak"
                       : base == FOODTYPE_YIMIAN ? "pasta"
                       : base == FOODTYPE_HAIYU  ? "fish"
                                                 : "lobster";
    for (Node* node : game.nodes(name)) {
        // Several foods of one name may be on the heat or on plates, and the raw one is the one
        // just started.
        if (zhushi& food = node->get<zhushi>(); food.m_curFoodState == FOOD_STATE_SHENG) return food;
    }
    throw DriverError("nothing went on the heat");
}

double KitchenTest::secondsUntil(const std::function<bool()>& condition) {
    // Measured on the engine's clock, which moves by whole frames, so the result can be slightly
    // too long.
    const double start = engine().time();
    game.untilTrue(condition);
    return engine().time() - start;
}

void KitchenTest::waitForState(const zhushi& food, FoodState state) {
    game.untilTrue([&] { return food.m_curFoodState >= state; });
}

void KitchenTest::waitForOrder(int dish) {
    game.untilTrue([dish] {
        return std::ranges::any_of(stage().waitingCustomers(), [dish](const roleLogic* customer) {
            return std::ranges::count(stage().m_curCustomAndFood.at(customer), dish) > 0;
        });
    });
}

void KitchenTest::refill(PortionMachine& machine) {
    // With portions left, a tap would spend one instead of starting a refill.
    if (machine.m_curNum > 0) return;
    game.tap(machine.node());
    game.untilTrue([&] { return machine.m_curNum > 0; });
}

// Food from the heat is returned even if no plate was free for it; isGive tells whether it was
// plated. For rice and the cup the first dish on the plates is returned, which need not be the
// newest.
zhushi& KitchenTest::plate(int base) {
    if (base == FOODTYPE_MIFAN) {
        auto& cooker = station<mifanguoDevice>("riceCooker");
        // Tapped only when empty, to start it; once it holds portions, a tap puts rice on a plate.
        if (cooker.m_curNum == 0) game.tap(cooker.node());
        game.untilTrue([&] { return cooker.m_curNum > 0; });
        game.tap(cooker.node());
    } else if (base != FOODTYPE_BINGJILINGBEI) {
        zhushi& food = startCooking(base);
        waitForState(food, FOOD_STATE_SHU);
        game.tap(food.node());
        return food;
    }
    return *plated().at(0);
}

void KitchenTest::add(int ingredient) {
    const std::string id = std::to_string(ingredient);
    // The ingredient's number names its station, except for ice cream, which comes from the
    // freezer. What is visible decides between stock, sauce and bin.
    if (ingredient == FOODTYPE_BINGJILING || game.visible("stock" + id)) {
        auto& machine = station<PortionMachine>(ingredient == FOODTYPE_BINGJILING ? "freezer" : "stock" + id);
        refill(machine);
        game.tap(machine.node());
    } else if (game.visible("sauce" + id)) {
        auto& machine = station<guojiangjiDevice>("sauce" + id);
        game.untilTrue([&] { return machine.readyPortions() > 0; });
        game.tap(machine.node());
    } else {
        tapBin(ingredient);
    }
}

Node& KitchenTest::fetch(const std::string& item) {
    // Juice has to be asked for, while the other items appear by themselves.
    if (item == "juice" && !game.visible(item)) game.tap("juicer");
    game.untilVisible(item);
    game.wait(0.5);
    return *game.nodes(item).front();
}

Node& KitchenTest::make(int dish) {
    // Dish numbers refer to the restaurant that is open, so the stage has to be opened first.
    const std::vector<int>& recipe = foodManager::instance->m_AllFood.at(dish).needFood;
    switch (recipe.front()) {
        case FOODTYPE_YUANTONGBINGJILING: return fetch("cone");
        case FOODTYPE_HONGJIU: return fetch("glass");
        case FOODTYPE_XIGUAZHI: return fetch("juice");
        case FOODTYPE_DOUFUTANG: return fetch("bowl");
    }
    // The recipe must contain one of the bases, since the result of the search is used without a
    // check.
    zhushi& food = plate(*std::ranges::find_if(recipe, isBase));
    for (const int ingredient : recipe) {
        if (!isBase(ingredient)) add(ingredient);
    }
    // plate has tapped food from the heat itself, and without this pause the caller's tap could
    // complete a double tap and throw the dish away.
    game.wait(afterDoubleTap);
    return food.node();
}
