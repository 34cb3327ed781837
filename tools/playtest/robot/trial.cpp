/*
 * Plays one stage in a fresh game and measures how it went. playTrial launches the game, puts in
 * the tables under test, sets up the profile and opens the stage, then lets the cook work, or the
 * idle player wait, until the stage is over. The outcome is read from the stage before the game is
 * closed.
 */
#include "playtest/robot/trial.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "playtest/driver/profile_setup.hpp"
#include "playtest/robot/cook.hpp"

namespace {

// Counted in played frames, so a slow machine does not shorten it.
constexpr double longestTrial = 900;

/// The profile holds today's tasks by slot, and counts for any number of them.
void takeEveryTask() {
    // The progress of each task starts at 0, and play reads it back from the same field, target.
    profile().dailyTask.clear();
    for (int id = 0; id < dailyTaskCount; ++id) profile().dailyTask[id] = {id, 0, false};
}

// The upgrades and the open stage must be in the profile before the stage is opened. Without
// upgrades, the profile keeps the levels that it has.
void prepare(Driver& game, const CareerStep& step, const Player& player) {
    const int level = mainLevelOf(step.stage);
    finishTutorial();
    advanceToLevel(level);
    if (player.countsTasks) takeEveryTask();
    if (player.upgrades) {
        profile().m_foodLev = step.player.m_foodLev;
        profile().m_DeviceLev = step.player.m_DeviceLev;
        profile().m_cantingLevel = step.player.m_cantingLevel;
    }
    if (isSpecialLevel(step.stage)) return openSpecialLevel(game, step.stage);
    profile().m_gq.at(level).stage(step.stage % stagesPerLevel) = stageOpen;
    openStage(game, level, step.stage % stagesPerLevel);
}

/// A guest who walks out angry says so.
int angryExits(Driver& game) {
    return int(std::ranges::count_if(game.takeSounds(),
                                     [](const std::string& sound) { return sound.starts_with("au_Angry"); }));
}

Outcome play(Driver& game, const Player& player, std::uint64_t seed) {
    const canting& stage = *canting::instance;
    game.untilTrue([&] { return stage.m_isStart; });
    // An idle player has no pace, but the hand needs one. It goes unused, since the cook never
    // works then.
    Hand hand(game, player.pace.value_or(steadyPace), seed);
    Cook cook(game, hand);
    const double start = hand.now();
    Outcome outcome;
    // Drops the sounds made before play began, so that they don't count as angry exits.
    game.takeSounds();
    while (!stage.m_isGameOver) {
        if (hand.now() - start > longestTrial) throw DriverError("the stage does not end");
        player.pace ? cook.work() : game.step();
        outcome.angry += angryExits(game);
        for (const roleLogic* customer : stage.waitingCustomers())
            outcome.leastPatience = std::min(outcome.leastPatience, customer->patienceRatio());
    }
    outcome.won = stage.isEnd;
    // A stage that is over with part of its limit left, in time or in customers, was ended by a
    // stop rule.
    outcome.stopped = stage.m_gqLimitNum > 0 || (stage.m_gqLimit == GQCONDITION_NUM && stage.m_curCustomerCount > 0);
    outcome.result = stage.m_curTargetNum;
    outcome.coins = stage.payout();
    outcome.orders = stage.m_comOrder;
    outcome.seconds = float(hand.now() - start);
    // A stop rule that strikes after the goal was reached still ends in a win, once its notice has been tapped away.
    if (outcome.stopped && stage.goalReached()) {
        game.tapWhenReady("stopRule");
        game.untilTrue([&] { return stage.isEnd; });
        outcome.won = true;
    }
    if (player.countsTasks) {
        game.wait(1);  // for the likes and tips of the last guests, which come a moment after the end
        for (const auto& [slot, task] : profile().dailyTask) outcome.taskProgress.at(task.id) = task.target;
    }
    return outcome;
}

}  // namespace

// Returns a copy, which outlives the game it was read from.
Tables shippedTables(const DriverOptions& options) {
    Driver game(options);
    game.launch();
    return tables();
}

Outcome playTrial(DriverOptions options, const Tables& data, const CareerStep& step, const Player& player) {
    options.launch.dataFolder.clear();
    Driver game(options);
    try {
        game.launch();
        // Must come after the launch, which loads the game's own tables, and before the stage is
        // opened from them.
        static_cast<Tables&>(*GameData::instance) = data;
        prepare(game, step, player);
        const Outcome outcome = play(game, player, options.seed * firstSpecialLevel + step.stage);
        game.close();
        // Checked after closing, so that errors raised while closing fail the trial too.
        if (!game.errors().empty()) throw DriverError(game.errors().front());
        return outcome;
    } catch (const DriverError& error) {
        // Adds the stage and seed, which are what it takes to play the failed trial again.
        throw DriverError(fmt::format("{}, seed {}: {}", recordOf(data, step.stage).name, options.seed, error.what()));
    }
}
