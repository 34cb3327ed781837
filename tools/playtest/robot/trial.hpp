#pragma once

#include <array>
#include <optional>

#include "playtest/driver/driver.hpp"
#include "playtest/robot/career.hpp"
#include "playtest/robot/hand.hpp"

/// Who plays a trial.
struct Player {
    std::optional<Pace> pace;  ///< Without one, nothing is ever tapped.
    bool upgrades = true;
    bool countsTasks = false;  ///< Has every daily task at once, so that one play shows what it does for each.
};

/// As many as there are daily tasks.
inline constexpr int dailyTaskCount = DAILYTARGET_FOUR_SELL_WEIZENGTANG + 1;

/// How one play of a stage went.
struct Outcome {
    bool won = false;
    bool stopped = false;  ///< The stop rule ended it.
    int result = 0;        ///< Coins, dishes or likes, whichever the goal counts.
    int coins = 0;         ///< What a win pays.
    int orders = 0;        ///< Completed.
    int angry = 0;         ///< Guests who walked out before they had all they ordered.
    float seconds = 0;
    float leastPatience = 1;                         ///< The smallest share of it that anybody was left with.
    std::array<int, dailyTaskCount> taskProgress{};  ///< By task id, for a player who counts tasks.
};

/// The tables that the game ships with.
Tables shippedTables(const DriverOptions& options);

/// Plays one stage of these tables from a prepared profile, in a game of its own, with no booster or revive.
/// Throws if the game reports an error.
Outcome playTrial(DriverOptions options, const Tables& data, const CareerStep& step, const Player& player);
