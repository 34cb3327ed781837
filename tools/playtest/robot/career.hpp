#pragma once

#include <vector>

#include "framework/data/tables.hpp"
#include "framework/profile/saved_profile.hpp"

/// A stage is named by its row of the level table, or by the id of its special level.
constexpr bool isSpecialLevel(int stage) {
    return stage >= firstSpecialLevel;
}
/// The main level of a stage; for a special level, the one that reveals it.
int mainLevelOf(int stage);
RestaurantType restaurantOfStage(int stage);
const guanqia& recordOf(const Tables& data, int stage);
std::vector<levelCustomer> customersOf(const Tables& data, int stage);
/// Every stage in the order of play, with each special level where it is revealed.
std::vector<int> allStages(const Tables& data);

/// A player about to play a stage, who has won each earlier one once and spent the takings on upgrades.
struct CareerStep {
    int stage;
    SavedProfile player;
    int spent;  ///< On all upgrades so far.
};

/// Works the whole game through on paper, so that any stage can be played without playing those before it. Takings
/// are reckoned on the low side; `playtest stages` checks that the real ones would have paid for it all.
std::vector<CareerStep> planCareer(const Tables& data);
