/*
 * Works out how a dish is drawn: its size, its plate or vessel, and a sprite for each ingredient.
 * Recipes that begin with FOODTYPE_HONGJIU or FOODTYPE_XIGUAZHI get a fixed picture without
 * layers. The others take their restaurant's row of tableware and ask layerOf about each
 * ingredient, which picks the sprite by the player's level.
 */
#include "level/dish_picture.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"

namespace {

/// How a restaurant presents its dishes.
struct Tableware {
    Vec2 size;
    const char* plate;
    const char* vessel;
    std::vector<int> unchanging;  ///< Ingredients that look the same at every level.
};
// Rows follow the restaurant numbers, which count from 1, so restaurant 2 reads row 1. A new
// restaurant needs its row at the matching place.
const Tableware tableware[restaurantCount] = {
    {{80, 88}, "", "", {FOODTYPE_CAOMEIJIANG, FOODTYPE_MIHOUTAOJIANG, FOODTYPE_PUTAOJIANG}},
    {{107.2f, 73.6f}, "UI/food1/plate", "", {FOODTYPE_PEIGEN, FOODTYPE_YANGCONG, FOODTYPE_JIEMOJIANG}},
    {{130, 78},
     "",
     "UI/food3/canting3_5",
     {FOODTYPE_HULUOBO, FOODTYPE_XILANHUA, FOODTYPE_NINGMENG, FOODTYPE_HAIXIANJIANG, FOODTYPE_FANQIETANGDI,
      FOODTYPE_NONGTANGTANGDI}},
    {{104, 72}, "UI/food4/plate", "", {}},
};

bool holds(const std::vector<int>& ingredients, int ingredient) {
    return std::ranges::count(ingredients, ingredient) > 0;
}

// The special cases come first, since they depend on what else is in the recipe. An empty result
// still becomes a layer, so layers and recipe line up index by index.
std::string layerOf(RestaurantType restaurant, const std::vector<int>& recipe, int ingredient) {
    if (ingredient == FOODTYPE_HEIJIAOZHI && holds(recipe, FOODTYPE_NIUPAI)) return "UI/food1/i_11_1";
    // The picture of the seaweed has the rice in it.
    if (ingredient == FOODTYPE_MIFAN && holds(recipe, FOODTYPE_ZICAI)) return "";
    const std::string folder = foodFolderOf(restaurant);
    // Ingredients listed as unchanging use the sprite of level 1 whatever the player's level, so
    // no sprites of higher levels are asked for.
    const int level = holds(tableware[restaurant - 1].unchanging, ingredient) ? 1 : profile().m_foodLev.at(ingredient);
    // This sprite's name has no "i_" in front and ends in "_u", unlike the general form below.
    if (ingredient == FOODTYPE_BINGJILINGBEI) return fmt::format("{}{}_{}_u", folder, ingredient, level);
    return fmt::format("{}i_{}_{}", folder, ingredient, level);
}

}  // namespace

DishPicture DishPicture::of(RestaurantType restaurant, const std::vector<int>& recipe) {
    // The recipe must hold at least one ingredient, because front() on an empty vector is
    // undefined. Only the first one is tested, so a drink must stand at the front.
    if (recipe.front() == FOODTYPE_HONGJIU) return {{78, 109}, "", "UI/food1/beizi", {}};
    if (recipe.front() == FOODTYPE_XIGUAZHI) {
        return {{66, 132}, "", fmt::format("UI/food3/26_{}_u", profile().m_foodLev.at(FOODTYPE_XIGUAZHI)), {}};
    }
    const Tableware& ware = tableware[restaurant - 1];
    DishPicture picture{ware.size, ware.plate, ware.vessel, {}};
    for (const int ingredient : recipe) picture.layers.push_back(layerOf(restaurant, recipe, ingredient));
    return picture;
}
