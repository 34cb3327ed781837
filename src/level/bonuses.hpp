#pragma once

#include "framework/data/records.hpp"

/// What the player brings into a stage: a costume, an upgraded restaurant and boosters.
namespace bonus {

const clothProp& costume();
/// Seconds of patience that the restaurant's level gives every customer.
int patience(RestaurantType restaurant);
/// Coins that the restaurant's level adds to every completed order.
int coins(RestaurantType restaurant);
/// 2 while Double Price is active, else 1.
int priceFactor();

}  // namespace bonus
