#pragma once

#include <vector>

#include "framework/data/enums.hpp"

/// An amount of coins, of diamonds or of one booster.
struct Reward {
    daojuType kind = DAOJU_NONE;
    int amount = 0;
};

/// Adds to the player's stock, which stops at the largest number it can hold. It neither saves nor announces.
void grant(Reward reward);
void grant(const std::vector<Reward>& rewards);
/// Takes a price from the player's stock; false, with nothing taken, if there is too little.
bool spend(Reward price);
bool canAfford(Reward price);
