/*
 * Turns a destination and its parameter from the tables into a move to a level, the shop, an
 * upgrade tab or a place on the map. go sorts the destinations and refuses locked restaurants, and
 * goToRestaurant picks the level or tab. The helpers leave their target in the fields of the app
 * before they call the map or the upgrade window, and then close this screen.
 */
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
    // Parameters count restaurants from 0 but firstLevelOf counts from 1, so parameter 1 asks for
    // the first level of restaurant 2.
    return profile().m_curGqNuM >= firstLevelOf(parameter + 1);
}

bool GoalScreen::go(int destination, int parameter) {
    if (destination == currentLevel) {
        openLevel(profile().m_curGqNuM);
    } else if (destination == shopTab) {
        // Here the parameter belongs to the shop, so this case has to come before the test for a
        // restaurant.
        map().get<bigMapView>().showShop(parameter);
    } else if (namesRestaurant(parameter)) {
        // The only refusal. A parameter that names no restaurant falls through to true, so callers
        // do not take it for a locked one.
        if (!isReached(parameter)) return false;
        goToRestaurant(destination, parameter + 1);
    }
    return true;
}

void GoalScreen::goToRestaurant(int destination, int restaurant) {
    const int lastLevel = firstLevelOf(restaurant) + levelsPerRestaurant - 1;
    switch (destination) {
        // Stays within the restaurant: if its last level were 80, a player at 95 would get 80 and
        // one at 50 would get 50.
        case restaurantLevel: return openLevel(std::min(profile().m_curGqNuM, lastLevel));
        case ingredientUpgrades: return openUpgrades(upgradeView::ingredientsTab, restaurant);
        case applianceUpgrades: return openUpgrades(upgradeView::appliancesTab, restaurant);
        case restaurantUpgrade: return openUpgrades(upgradeView::restaurantTab, restaurant);
    }
}

void GoalScreen::openLevel(int level) {
    app().m_isShowNext = true;
    app().m_nextId = level;
    app().m_currResetGqBig = 0;
    bigMapView& world = map().get<bigMapView>();
    world.initMapView();
    world.openHintedLevel();  // An arrival sometimes keeps quiet, but the player has asked for this level.
    // Closing comes last because map() is reached through this screen's own node.
    close();
}

void GoalScreen::openUpgrades(int tab, int restaurant) {
    app().m_isShowUpgrade = true;
    app().m_foodOrDevice = tab;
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
