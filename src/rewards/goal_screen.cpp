#include "rewards/goal_screen.hpp"

#include <algorithm>

#include "engine/ui/slider.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "map/upgrade_window.hpp"
#include "map/world_map.hpp"

bool GoalScreen::namesRestaurant(int parameter) {
    return parameter >= 0 && parameter < restaurantCount;
}

bool GoalScreen::isReached(int parameter) {
    return profile().m_curGqNuM >= firstLevelOf(parameter + 1);
}

bool GoalScreen::go(int destination, int parameter) {
    const int highestLevel = profile().m_curGqNuM;
    switch (destination) {
        case currentLevel: openLevel(highestLevel); break;
        case shopTab: map().get<bigMapView>().showShop(parameter); break;
        case restaurantLevel:
        case ingredientUpgrades:
        case applianceUpgrades:
        case restaurantUpgrade:
            if (!namesRestaurant(parameter)) break;
            if (!isReached(parameter)) return false;
            if (const int restaurant = parameter + 1; destination == restaurantLevel) {
                openLevel(std::min(highestLevel, firstLevelOf(restaurant) + levelsPerRestaurant - 1));
            } else {
                openUpgrades(destination, restaurant);
            }
    }
    return true;
}

void GoalScreen::openLevel(int level) {
    app().m_isShowNext = true;
    app().m_nextId = level;
    app().m_currResetGqBig = 0;
    map().get<bigMapView>().initMapView();
    close();
}

void GoalScreen::openUpgrades(int destination, int restaurant) {
    app().m_isShowUpgrade = true;
    app().m_foodOrDevice = destination == ingredientUpgrades ? 1 : destination == applianceUpgrades ? 2 : 3;
    app().m_showCantingType = restaurant;
    map().get<upgradeView>().initUpgradeView();
    close();
}

void GoalScreen::scrollMap(float position) {
    map().get<bigMapView>().m_bigMapLu->setValue(position);
    close();
}

void GoalScreen::showLockedTip() {
    popIn(node().child("smallTip").show(), 0.5f);
}

void GoalScreen::closeTip() {
    playClick();
    node().child("smallTip").hide();
}
