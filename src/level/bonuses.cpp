/*
 * Looks up what the worn costume, the restaurant's level and the active booster add to a stage,
 * reading the profile afresh on each call.
 */
#include "level/bonuses.hpp"

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"

namespace {

// The member pointer picks the column, so patience and coins share one lookup. Restaurant level 1
// reads entry 0.
int atRestaurantLevel(RestaurantType restaurant, std::vector<int> chengJianData::*ladder) {
    return (tables().chengjianData.at(restaurant).*ladder).at(profile().m_cantingLevel.at(restaurant) - 1);
}

}  // namespace

const clothProp& bonus::costume() {
    return profile().wornCostume();
}

int bonus::patience(RestaurantType restaurant) {
    return atRestaurantLevel(restaurant, &chengJianData::m_addTime);
}

int bonus::coins(RestaurantType restaurant) {
    return atRestaurantLevel(restaurant, &chengJianData::m_addMoney);
}

int bonus::priceFactor() {
    return profile().isBoosterActive(DAOJU_XIAOFEI) ? 2 : 1;
}
