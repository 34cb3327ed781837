#pragma once

#include <vector>

#include "framework/data/enums.hpp"

/// Tells the profile's daily tasks and achievements what happens in a stage. Most tasks exist twice: once for the
/// whole game and once for each restaurant.
namespace report {

void arrival(RestaurantType restaurant, specialCustomer kind);
void dishSold(RestaurantType restaurant, const std::vector<int>& recipe);
/// A serve at this position of a chain.
void comboStep(RestaurantType restaurant, int position);
void comboCoins(RestaurantType restaurant);
void tip(RestaurantType restaurant, int coins);
void like(RestaurantType restaurant);
void earnings(RestaurantType restaurant, int coins);
void win(RestaurantType restaurant, bool burntFood, bool discardedFood);
void boosterUsed(achieveTarget achievement);

}  // namespace report
