#pragma once

#include <string>
#include <vector>

#include "playtest/robot/shopping.hpp"

class Driver;
class Hand;
class Node;

/// The robot outside the kitchen. Each call looks at the screen afresh and makes at most one move towards its aim, so a
/// lesson or a popup may come in between at any time.
class Navigator {
public:
    Navigator(Driver& game, Hand& hand) : game_(game), hand_(hand) {}

    void leaveTitle();
    void leaveWardrobe();
    /// Declines any revive and goes back to the map.
    void leaveRestaurant(bool byNextButton);
    /// Takes the revive that the panel offers for a booster in stock. False if it offers none.
    bool reviveWithBooster();

    // On the map.

    void buy(const Upgrade& upgrade, RestaurantType restaurant);
    /// Buys one booster with coins, in the shop's booster page.
    void buyBooster(int kind);
    /// Closes the shop, and any receipt in front of it. False if it is not open.
    bool closeShop();
    /// Opens the stage's panel, picks those of these pre-level boosters that it holds, and starts.
    void start(int stage, const std::vector<int>& picks = {});

private:
    /// Taps it if it can; if it stays out of reach, clears the way to it.
    void reach(const std::string& path);
    void reach(Node* target);
    bool dismissPopup();
    void scrollTo(const Node& target);

    Driver& game_;
    Hand& hand_;
    int misses_ = 0;
};
