#pragma once

#include <optional>

#include "framework/data/tables.hpp"
#include "framework/profile/saved_profile.hpp"

/// One step up for an ingredient, an appliance or a restaurant.
struct Upgrade {
    enum class Kind { ingredient, appliance, restaurant };
    Kind kind;
    int id;
    int cost;

    /// The level of the thing in a profile.
    template <class Profile>
    auto& levelIn(Profile& player) const {
        return (kind == Kind::ingredient  ? player.m_foodLev
                : kind == Kind::appliance ? player.m_DeviceLev
                                          : player.m_cantingLevel)
            .at(id);
    }
};

/// What the robot saves up for next in a restaurant: the cheapest upgrade on offer, with a liking for appliances.
std::optional<Upgrade> nextUpgrade(const Tables& data, const SavedProfile& player, RestaurantType restaurant);
