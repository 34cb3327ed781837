/*
 * Restarts a chef's rig in the worn costume; a skin's name is the costume number in decimal, so 3
 * gives "3".
 */
#include "framework/widgets/chef.hpp"

#include "engine/rig.hpp"
#include "framework/profile/player_manager.hpp"

std::string chefSkin(int costume) {
    return std::to_string(costume);
}

std::string wornChefSkin() {
    return chefSkin(profile().m_equipCloth);
}

void dressChef(Rig& chef, const std::string& clip) {
    chef.setSkin(wornChefSkin());
    chef.startingClip = clip;
    chef.restart();
}
