#pragma once

#include "engine/node.hpp"

/// A screen of goals with go buttons that lead to where progress is made. It sits on child 0 of its template, whose
/// parent is the map's root.
class GoalScreen : public Component {
public:
    /// The kinds of destination, as the tables number them. Most take a restaurant counted from 0.
    enum Destination {
        restaurantLevel = 1,
        currentLevel,
        ingredientUpgrades,
        applianceUpgrades,
        shopTab,
        restaurantUpgrade,
        mapPosition
    };

    virtual void close() = 0;
    /// Hides the popup that says a restaurant is not open yet.
    void closeTip();

protected:
    /// Heads for any destination but a map position. False if its restaurant is still locked.
    bool go(int destination, int parameter);
    /// Heads for a level or an upgrade of restaurant 1 to 4.
    void goToRestaurant(int destination, int restaurant);
    void scrollMap(float position);
    /// Whether the parameter names a restaurant at all, and one that the player has come to.
    static bool namesRestaurant(int parameter);
    static bool isReached(int parameter);
    void showLockedTip();

    Node& root() const { return *node().parent(); }
    Node& map() const { return *root().parent(); }

private:
    void openLevel(int level);
    void openUpgrades(int tab, int restaurant);
};
