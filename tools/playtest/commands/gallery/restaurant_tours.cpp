// The four restaurants at work, and the dialogs of a stage.
#include <fmt/core.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/portion_machines.hpp"
#include "kitchen/rice_cooker.hpp"
#include "level/level_controller.hpp"
#include "playtest/commands/gallery/album.hpp"
#include "playtest/commands/gallery/order_checks.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

using Names = std::vector<std::string>;

// Far longer than any wait in these tours, so a guest with this patience does not leave before the
// pictures are taken.
constexpr int patient = 900;
// The twentieth level counted from 0. showService() also uses it as an offset, to reach the
// twentieth level of any restaurant.
constexpr int parlourLevel = 19;
constexpr int cone = 0;

struct Guest {
    std::vector<int> order;
    int patience = patient;
    int special = 0;
};

/// A stage staged for the camera, so that the pictures do not change with the game's balance.
struct Staging {
    // The defaults make the smallest stage, with a goal of one and a limit of one. Tours name only
    // the fields they need to change.
    int level = parlourLevel;
    gqTarget goal = GQTARGET_PANZI;
    int amount = 1;
    gqLimit limit = GQCONDITION_NUM;
    int limitAmount = 1;
    gqStop stop = GQLIMIT_NONE;
    std::vector<Guest> guests;
};

// Writes the staging over the tables in memory and then opens the stage from them. Each call sets
// the same fields and replaces all customers, so nothing of an earlier staging is left in them.
void open(Driver& game, const Staging& staging) {
    // The row of the level's first stage, counted from 0, which is the one opened below.
    const int row = stageRecordOf(staging.level, 0);
    guanqia& record = GameData::instance->levelData.at(row);
    record.gqTarget[0] = staging.goal;
    record.gqTargetNum = staging.amount;
    record.fqLimit = staging.limit;
    record.fqLimitNum = staging.limitAmount;
    record.failedStop = staging.stop;
    record.specialRewardNum = {5, 0, 0};

    auto& customers = GameData::instance->levelCustomerData;
    // This drops the customers of every level, not only of this one, so that none but the staged
    // guests can come.
    customers.clear();
    for (int number = 0; const Guest& guest : staging.guests) {
        // The number is raised before use, so keys start at 1 and follow the order of the list.
        customers[++number] = {row, guest.order, guest.patience, 4, 1, guest.special};
    }
    // Comes last, as the stage has to find the rewritten tables when it opens.
    openStage(game, staging.level);
}

void untilStarted(Driver& game) {
    game.untilTrue([] { return canting::instance->m_isStart; });
}

void untilSeated(Driver& game, std::size_t count) {
    // Accepts more than the count, so a guest who sits down between two looks cannot make the wait
    // miss its moment.
    game.untilTrue([count] { return canting::instance->waitingCustomers().size() >= count; });
}

void serveCone(Driver& game) {
    game.tapWhenReady("cone[0]");
}

/// What four customers order, and the stations to tap for a kitchen full of food.
struct Service {
    // One inner list for each guest, holding the dishes of that guest's order.
    std::vector<std::vector<int>> orders;
    Names bases;     ///< Put on the heat, plated when done, and put on again for the picture.
    Names toppings;  ///< Stations that are tapped in turn once the bases are plated.
    // Name of the node without its index; showService() adds [0] to serve the first one.
    std::string drink;
};

// Indexed by restaurant number less one. Every entry is one tap, so a station is listed as often
// as it is used: the freezer of the first restaurant comes four times. The first and last
// restaurants have no bases.
const Service services[restaurantCount] = {
    {{{10, 0, 5}, {9, 14, 2}, {0, 7, 12}, {13, 3, 16}},
     {},
     {"freezer", "sauce11", "bin16", "freezer", "sauce12", "bin14", "freezer", "sauce13", "bin15", "freezer"},
     "cone"},
    {{{8, 0, 16}, {12, 18, 1}, {0, 2, 14}, {13, 5, 9}},
     {"bin0", "bin0", "bin0", "bin2", "bin2"},
     {"bin5", "bin3", "bin6", "bin7", "bin3", "bin8", "bin4", "bin5"},
     "glass"},
    {{{7, 0, 30}, {13, 19, 1}, {0, 23, 14}, {26, 10, 17}},
     {"bin18", "bin19", "bin18", "bin19", "bin18"},
     {"juicer", "stock24", "bin20", "stock25", "bin21", "stock24", "bin22", "bin23"},
     "juice"},
    {{{3, 0, 10}, {4, 12, 7}, {0, 5, 11}, {6, 8, 3}},
     {},
     {"riceCooker", "bin28", "bin29", "riceCooker", "bin32", "bin31", "riceCooker", "bin35", "riceCooker", "bin33"},
     "bowl"},
};

/// Taps a station, and first refills it if it is a machine that has run out.
void use(Album& album, const std::string& name) {
    Driver& game = album.game;
    constexpr double refillTime = 12;
    Node& station = game.node("kitchen/" + name);
    // A station has one of these components or neither. The rice cooker is a type of its own, so
    // both are asked for, and a plain bin fails both tests and is just tapped.
    const auto* machine = station.tryGet<PortionMachine>();
    if (const auto* cooker = station.tryGet<mifanguoDevice>();
        (machine && !machine->m_curNum) || (cooker && !cooker->m_curNum)) {
        // On an empty machine this tap starts the refill, which is filmed for 12 seconds; the tap
        // below then takes a portion. Without the wait that tap would find the machine still
        // empty.
        game.tap(station);
        album.film(name, refillTime);
    }
    game.tap(station);
    game.wait(0.5);
}

std::vector<zhushi*> foodOnTheHeat(const Driver& game) {
    std::vector<zhushi*> found;
    for (const char* name : {"steak", "pasta", "fish", "lobster"}) {
        for (Node* node : game.nodes(name)) {
            // Nodes without the component and food already marked isGive are left out. The
            // pointers belong to the nodes and hold only as long as those do.
            if (auto* food = node->tryGet<zhushi>(); food && !food->isGive) found.push_back(food);
        }
    }
    return found;
}

void cook(Album& album, const Service& service) {
    Driver& game = album.game;
    for (const std::string& base : service.bases) use(album, base);
    // The list is made once, before any food is plated, so the taps in the loop do not change what
    // it runs over.
    for (zhushi* food : foodOnTheHeat(game)) {
        // Compares with "at least", so food that has gone past this state while another piece was
        // plated does not hold up the loop.
        game.untilTrue([food] { return food->m_curFoodState >= FOOD_STATE_SHU; });
        game.tap(food->node());
    }
    game.wait(0.5);
    for (const std::string& topping : service.toppings) use(album, topping);
    // The second batch goes on after the first is plated and topped, so the picture has both
    // finished plates and food on the heat. This batch is also what the done and burnt pictures
    // show.
    for (const std::string& base : service.bases) use(album, base);
}

void showService(Album& album, int restaurant, int upgrades) {
    const Service& service = services[restaurant - 1];
    const gqStop rule = upgrades > 1 ? GQLIMIT_DIULAJI : GQLIMIT_NONE;
    // The remainder varies the goal: restaurants 1 to 4 get goals 1, 2, 0 and 1. An amount of 240
    // is far more than this tour serves, so the stage goes on.
    Staging staging{firstLevelOf(restaurant) + parlourLevel, gqTarget(restaurant % 3), 240, GQCONDITION_NUM, 4, rule};
    for (const auto& order : service.orders) staging.guests.push_back({order});
    album.launchAt(staging.level);
    upgradeEverything(upgrades);
    open(album.game, staging);
    untilStarted(album.game);
    album.film("arriving", 6);
    untilSeated(album.game, service.orders.size());
    cook(album, service);
    album.picture("busy", 1);
    checkOrdersBelowStatusBar(album);
    album.tap({service.drink + "[0]"});
    album.film("serving", 1.2);
    // Without bases there is nothing on the heat that could be done or burn.
    if (service.bases.empty()) return;
    album.picture("done", 7);
    album.picture("burnt", 14);
}

void showSpecialGuests(Album& album) {
    album.launchAt(parlourLevel);
    upgradeEverything(maxUpgradeLevel);
    // Four guests at a time, with specials 1 to 4 and then 4 to 7, so special 4 is seen twice.
    for (const int first : {1, 4}) {
        Staging staging{.goal = GQTARGET_COIN, .amount = 900, .limitAmount = 4};
        // Patience is 24, 32, 40 and 48, so the guests lose it one after another and the impatient
        // picture shows them at different points.
        for (int i = 0; i < 4; ++i) staging.guests.push_back({{cone}, 24 + 8 * i, first + i});
        open(album.game, staging);
        untilSeated(album.game, 4);
        album.picture("waiting");
        album.picture("impatient", 14);
        // Three cones for four guests: one is left unserved for the film of the leaving.
        for (int served = 0; served < 3; ++served) serveCone(album.game);
        album.film(fmt::format("paying{}", first), 3);
        album.film(fmt::format("leaving{}", first), 6);
    }
}

void showPausing(Album& album) {
    Driver& game = album.game;
    album.launchAt(parlourLevel);
    // Boosters 0 and 2 are in use and 1 is not. This is set before the stage is opened, so that it
    // starts with them.
    profile().m_isUseDaoju = {{0, true}, {1, false}, {2, true}};
    open(game, {parlourLevel, GQTARGET_COIN, 1250, GQCONDITION_TIME, 120, GQLIMIT_SHENGQI, {{{cone}}}});
    album.film("intro", 1.6);
    album.picture("goal-card", 0.2);
    untilSeated(game, 1);
    album.tap({"status/pause"});
    game.watchAdvert();
    album.visit({{"pause", {}}, {"quit", {"pausePanel/quit"}}, {"", {"tip/no", "pausePanel/continue"}}});
    game.back();
    album.visit({{"exit", {}}, {"", {"exit/no"}}});
    // With none in stock, a tap on the pudding leads to the shop instead of using one up.
    profile().m_daojuNum[DAOJU_QUANBUHUIFU] = 0;
    album.visit({{"shop", {"pudding"}}});
}

void showLosing(Album& album) {
    Driver& game = album.game;
    album.launchAt(parlourLevel);
    // The only guest waits for 5 and is never served, so the stop rule ends the stage long before
    // the time limit of 120.
    open(game, {parlourLevel, GQTARGET_ZAN, 12, GQCONDITION_TIME, 120, GQLIMIT_SHENGQI, {{{cone}, 5}}});
    game.untilVisible("stopRule");
    album.picture("stop-rule");
    game.tap(Vec2(0, 0));
    album.picture("failed", 2.5);
    for (const std::string booster : {"dj6", "dj5", "dj0", "dj1"}) {
        album.visit({{"about-" + booster, {"fail/" + booster}}, {"", {"descriptions/close"}}});
    }

    // The time limit of 3 runs out first here, as the guest's patience is 900. None of the booster
    // is in stock, while the next staging has two, so the revive dialog is seen both ways.
    profile().m_daojuNum[DAOJU_ADDTIME] = 0;
    open(game, {.limit = GQCONDITION_TIME, .limitAmount = 3, .guests = {{{cone}}}});
    game.untilVisible("revive");
    album.picture("more-time");
    album.tap({"revive/giveUp"});

    profile().m_daojuNum[DAOJU_ADDMAN] = 2;
    // One guest is all the limit allows, and that guest leaves after 4 unserved, so the stage runs
    // out of customers.
    open(game, {.guests = {{{cone}, 4}}});
    album.picture("goal-card-small", 1.8);
    game.untilVisible("revive");
    album.picture("more-customers");
    album.tap({"revive/giveUp"});
    album.picture("failed-short", 2.5);
}

void showWinning(Album& album) {
    Driver& game = album.game;
    album.launchAt(parlourLevel);
    upgradeEverything(maxUpgradeLevel);
    // One guest orders three cones and the goal is three, so the three servings below win the
    // stage.
    open(game, {.amount = 3, .guests = {{{cone, cone, cone}}}});
    untilSeated(game, 1);
    game.wait(2);
    for (int served = 0; served < 3; ++served) serveCone(game);
    album.film("paying", 2.4);
    game.untilVisible("success");
    album.film("result", 2.4);
    album.picture("won", 2);
    // The rating request does not come up every time; if it does, it has to be closed before the
    // reward button can be tapped.
    if (game.visible("rating")) album.tap({"rating/close"});
    album.tap({"success/getRewardBut"});
    game.watchAdvert();
    album.picture("doubled", 3);
}

}  // namespace

std::vector<Tour> restaurantTours() {
    std::vector<Tour> tours{{"stage-guests", showSpecialGuests},
                            {"stage-pausing", showPausing},
                            {"stage-losing", showLosing},
                            {"stage-winning", showWinning}};
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        // Each restaurant is shown at the lowest and the highest upgrades, which makes eight tours
        // besides the four above.
        for (const int upgrades : {1, maxUpgradeLevel}) {
            tours.push_back({fmt::format("restaurant-{}{}", restaurantTag(restaurant), upgrades),
                             [=](Album& album) { showService(album, restaurant, upgrades); }});
        }
    }
    return tours;
}
