/*
 * Answers the kitchen's questions about levels, times and boosters from the player's profile and
 * the data tables, and keeps no state of its own. isUnlocked and restaurant read canting::instance
 * instead, so they need a stage to exist.
 */
#include "kitchen/upgrades.hpp"

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"

namespace kitchen {

namespace {
const foodUpgrade& rowOf(DeviceType appliance) {
    return tables().deciveUpgrade.at(appliance);
}
}  // namespace

int ingredientLevel(int ingredient) {
    return profile().m_foodLev.at(ingredient);
}

int applianceLevel(DeviceType appliance) {
    return profile().m_DeviceLev.at(appliance);
}

bool isUnlocked(int ingredient) {
    // The stage named by lockNum counts too: with a lockNum of 5, the ingredient is there from
    // stage 5 on.
    return canting::instance->curLevelID >= tables().foodUpgrade.at(ingredient).lockNum;
}

float workSeconds(DeviceType appliance) {
    // Levels count from 1 and entries from 0, so level 3 reads entry 2. portions reads its row the
    // same way.
    return float(rowOf(appliance).time.at(applianceLevel(appliance) - 1));
}

float costumeSeconds() {
    return float(profile().wornCostume().deleTime);
}

int portions(DeviceType appliance) {
    return rowOf(appliance).num.at(applianceLevel(appliance) - 1);
}

bool cooksFast() {
    return profile().isBoosterActive(DAOJU_KUAISHU);
}

bool neverBurns() {
    return profile().isBoosterActive(DAOJU_BUHU);
}

RestaurantType restaurant() {
    return canting::instance->m_cantingType;
}

}  // namespace kitchen
