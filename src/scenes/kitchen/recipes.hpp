#pragma once

#include <vector>

#include "framework/data/records.hpp"

/// The dishes of a restaurant, each at the position of its id, with its ingredients from the bottom layer up.
/// Whatever a plate holds on the way to a dish is a dish too, because a plate takes nothing else.
const std::vector<Food>& recipeBook(RestaurantType restaurant);

/// The id of the dish made of exactly these ingredients, listed as in the book. Throws if there is none.
int dishMadeOf(RestaurantType restaurant, const std::vector<int>& ingredients);
