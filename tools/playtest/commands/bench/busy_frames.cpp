// The cost of one frame in a full kitchen and on the scrolling map.
#include <fmt/core.h>

#include <cmath>

#include "engine/render/draw_list.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "kitchen/cooked_item.hpp"
#include "level/level_controller.hpp"
#include "playtest/commands/bench/bench.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

// A whole number of drags in each half: 1200 frames are 40 drags of 30, 20 each way. Otherwise
// `dragMap` would turn in the middle of a drag, or leave one held when the next pass begins.
constexpr int measuredFrames = 1200;
constexpr int dishesInAnOrder = 3;
constexpr int endless = 99999;
const char* const restaurantNames[] = {"ice-cream parlour", "steak house", "seafood restaurant", "sushi bar"};

/// Makes a stage endless, and its customers come at once, order much and never leave.
void crowdStage(int row) {
    // Changes the shared tables in place, not a copy.
    guanqia& stage = GameData::instance->levelData.at(row);
    stage.gqTargetNum = stage.fqLimitNum = endless;
    stage.fqLimit = GQCONDITION_TIME;
    stage.failedStop = GQLIMIT_NONE;
    for (auto& [key, customer] : GameData::instance->levelCustomerData) {
        if (customer.m_id != row) continue;
        // Repeats the first dish to fill the order and cuts a longer one: one dish A becomes A, A,
        // A, and A, B becomes A, B, A. The order must hold at least one dish.
        customer.m_food.resize(dishesInAnOrder, customer.m_food.front());
        customer.m_customerId = 0;
        customer.m_time = endless;
        customer.m_breakTime = 1;
    }
}

/// Works every bin and machine, and moves what is cooked to the plates. Nothing is served.
void fillKitchen(Driver& game) {
    constexpr int rounds = 8;
    for (int round = 0; round < rounds; ++round) {
        for (const Ref<Node> station : game.node("Canvas/kitchen").children()) {
            if (station && station->tryGet<TouchHandler>() && game.canTap(*station)) game.tap(*station);
        }
        game.wait(1);
        // Rounds 0 to 5 clear the cooked food away, while the last two only work the stations, so
        // that food is left on the machines as well as on the plates.
        if (round >= rounds - 2) continue;
        for (const char* name : {"steak", "pasta", "fish", "lobster"}) {
            for (const Ref<Node> food : game.nodes(name)) {
                if (food && game.canTap(*food)) game.tap(*food);
            }
        }
    }
}

void openFullKitchen(Driver& game, int restaurant) {
    // The last level of the restaurant.
    const int level = firstLevelOf(restaurant) + levelsPerRestaurant - 1;
    crowdStage(stageRecordOf(level, 0));
    // Everything goes to the highest upgrade except this one food, which stays at 1.
    for (auto& [id, upgrade] : profile().m_foodLev) upgrade = id == FOODTYPE_MIFAN ? 1 : maxUpgradeLevel;
    for (auto& [id, upgrade] : profile().m_DeviceLev) upgrade = maxUpgradeLevel;
    profile().m_isUseDaoju[1] = true;  // Heat Control, so that the food keeps cooking instead of burning.
    openStage(game, level);
    const auto isFull = [] { return canting::instance->waitingCustomers().size() == seatCount; };
    game.untilTrue(isFull, Driver::usualLimit, "four customers");
    fillKitchen(game);
    // Filling the kitchen takes game time, so the seats are checked again before anything is
    // measured.
    game.untilTrue(isFull, Driver::usualLimit, "four customers");
}

void measure(Driver& game, const std::string& name, const std::function<void(int frame)>& touch) {
    const Rect picture{{0, 0}, {1280, 720}};
    DrawList list;
    // One drawing ahead of the stopwatch keeps the cost of the first one out of the figures.
    engine().draw(list, picture);

    std::size_t drawCalls = 0;
    const Stopwatch drawn;
    for (int frame = 0; frame < measuredFrames; ++frame) {
        touch(frame);
        game.step();
        engine().draw(list, picture);
        // Keeps the worst frame, whereas the time below is the mean over all frames.
        drawCalls = std::max(drawCalls, list.batches().size());
    }
    const double frameCost = drawn.work() / measuredFrames;

    // The same touches and steps again without drawing, to get the speed of the rules alone.
    const Stopwatch undrawn;
    for (int frame = 0; frame < measuredFrames; ++frame) {
        touch(frame);
        game.step();
    }
    // Game time over work, both in milliseconds: at 60 frames a second, 1200 frames would be
    // 20,000 ms, and 40 ms of work on them would give 500.
    const double speed = 1000. * measuredFrames / Driver::framesPerSecond / undrawn.work();

    printFigure(name + ": rules and draw list", frameCost, "ms", Aim::atMost, 0.25);
    printFigure(name + ": most draw calls", double(drawCalls), "", Aim::atMost, 25);
    printFigure(name + ": undrawn, times real time", speed, "", Aim::atLeast, 500);
}

/// Sweeps across the whole map and back, one long drag after another.
void dragMap(int frame) {
    constexpr int framesInADrag = 30;
    constexpr float reach = 400;
    // Step 0 presses, step 29 releases and those between move, so each drag is over before the
    // next begins.
    const int step = frame % framesInADrag;
    // The first half of the frames drags one way and the second half the other, which brings the
    // map back for the second pass.
    const float way = frame < measuredFrames / 2 ? 1 : -1;
    const Vec2 point{way * mix(-reach, reach, float(step) / framesInADrag) / 2, -120};
    using enum InputEvent::Kind;
    engine().post({step == 0 ? Press : step == framesInADrag - 1 ? Release : Move, point});
}

}  // namespace

void benchBusyFrames(const DriverOptions& options) {
    printHeading("A level-3 kitchen full of food with four customers, and the map while it scrolls (time on the core)");
    // One game serves all the kitchens and the map, so upgrades and changed stages carry over from
    // one to the next.
    BenchGame game(options);
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        openFullKitchen(*game, restaurant);
        measure(*game, restaurantNames[restaurant - 1], [](int) {});
    }
    game->open(AllMap::DADITU);
    game->wait(2);
    measure(*game, "map", dragMap);
}
