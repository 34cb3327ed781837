#pragma once

#include <array>

#include "framework/data/text_keys.hpp"
#include "framework/profile/saved_profile.hpp"

/// What keeps restaurant 2, 3 or 4 closed: stars to be earned in the one before it.
struct RestaurantGate {
    int restaurant;
    int starsNeeded;
    bool SavedProfile::*opened;
    float scrollValue;  ///< Where the map shows the building.

    int stars() const;
    bool closed() const;
    /// Closed, and the player has the stars.
    bool ready() const { return closed() && stars() >= starsNeeded; }

    static const std::array<RestaurantGate, restaurantCount - 1> all;
    static const RestaurantGate& of(int restaurant) { return all.at(restaurant - 2); }
    static const RestaurantGate* firstReady();
    static const RestaurantGate* firstClosed();
};

TextKey_Idx restaurantName(int restaurant);
/// The sprite of a restaurant at level 1 to 3.
std::string restaurantPicture(int restaurant, int level);
