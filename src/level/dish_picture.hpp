#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "framework/data/enums.hpp"

/// The sprites that picture a dish at the player's ingredient levels, all drawn in one box. An empty name is nothing.
struct DishPicture {
    Vec2 size{0, 0};
    std::string plate;
    std::string vessel;               ///< A glass or a bowl.
    std::vector<std::string> layers;  ///< Bottom first.

    static DishPicture of(RestaurantType restaurant, const std::vector<int>& recipe);
};
