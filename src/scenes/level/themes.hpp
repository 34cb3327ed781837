#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "framework/data/enums.hpp"

/// A picture that improves with the restaurant's level.
struct Decoration {
    decorationTYPE type;
    Vec2 at;  ///< Its middle.
    bool mirrored = false;
};

/// What sets a restaurant apart, its kitchen aside.
struct Theme {
    RestaurantType restaurant;
    std::string name;              ///< Of its atlas, its room's sprites and its music.
    std::vector<Decoration> room;  ///< Behind the customers, back to front.
    std::vector<Decoration> onCounter;
};

const std::vector<Theme>& themes();
