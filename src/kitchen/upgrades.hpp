#pragma once

#include "framework/data/enums.hpp"

/// What the player's upgrades, costume and boosters mean for the kitchen.
namespace kitchen {

int ingredientLevel(int ingredient);
int applianceLevel(DeviceType appliance);
/// Whether the stage being played has the ingredient.
bool isUnlocked(int ingredient);

/// The appliance's seconds of work at its level.
float workSeconds(DeviceType appliance);
/// The seconds that the worn costume takes off cooking.
float costumeSeconds();
inline float workSecondsInCostume(DeviceType appliance) {
    return workSeconds(appliance) - costumeSeconds();
}
int portions(DeviceType appliance);

/// The Magic Pan booster.
bool cooksFast();
/// The Heat Control booster.
bool neverBurns();

/// The restaurant being played.
RestaurantType restaurant();

}  // namespace kitchen
