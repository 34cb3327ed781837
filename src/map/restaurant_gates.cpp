/*
 * Holds the table of restaurant gates and answers which gate comes first in it that is ready or
 * still closed. Progress is read from the profile on every call, so nothing here needs refreshing.
 */
#include "map/restaurant_gates.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "framework/profile/player_manager.hpp"

namespace {

// Table order decides between several matches. The result is null when no gate passes the test.
const RestaurantGate* firstGate(bool (RestaurantGate::*test)() const) {
    const auto gate = std::ranges::find_if(RestaurantGate::all, test);
    return gate == RestaurantGate::all.end() ? nullptr : &*gate;
}

}  // namespace

// Must stay in restaurant order without gaps, because RestaurantGate::of finds restaurant 3 at
// index 1.
const std::array<RestaurantGate, restaurantCount - 1> RestaurantGate::all{{
    {RESTAURANT_TYPE_NIUPAI, qzt::Globle::m_resTwoUnlockSNum, &SavedProfile::isUnlockTwo, 0.352f},
    {RESTAURANT_TYPE_HAIXIAN, qzt::Globle::m_resThrUnlockSNum, &SavedProfile::isUnlockThr, 0.64f},
    {RESTAURANT_TYPE_SHOUSI, qzt::Globle::m_resFourUnlockSNum, &SavedProfile::isUnlockFour, 0.89f},
}};

int RestaurantGate::stars() const {
    // Restaurant 3 is opened by the stars earned in restaurant 2.
    return profile().m_cantingLockStar.at(restaurant - 1);
}

bool RestaurantGate::closed() const {
    return !(profile().*opened);
}

const RestaurantGate* RestaurantGate::firstReady() {
    return firstGate(&RestaurantGate::ready);
}

const RestaurantGate* RestaurantGate::firstClosed() {
    return firstGate(&RestaurantGate::closed);
}

TextKey_Idx restaurantName(int restaurant) {
    constexpr std::array names{key_bingjilingdian, key_niupaiguan, key_haixianguan, key_shousiguan};
    return names.at(restaurant - 1);
}

std::string restaurantPicture(int restaurant, int level) {
    return fmt::format("UI/map/restaurant_{}_{}", restaurant, level);
}
