#pragma once

#include <vector>

#include "framework/data/enums.hpp"

/// An amount of coins, of diamonds or of one booster.
struct Reward {
    daojuType kind = DAOJU_NONE;
    int amount = 0;
};

/// Adds them to the player's stock. It neither saves nor announces.
void grant(const std::vector<Reward>& rewards);
