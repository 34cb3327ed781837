#pragma once

#include <string>
#include <vector>

#include "framework/profile/player_manager.hpp"
#include "support/game_test.hpp"

/// A player past the tutorial, with no coins, diamonds or boosters.
class ShopFixture : public GameTest {
protected:
    using GameTest::GameTest;

    void launchIn(const std::string& scene, int coins = 0, int diamonds = 0);
    /// Opens the shop from the map, on the coin tab.
    void openShop();
    /// Confirms reward popups until none is left, and returns "icon amount" for each.
    std::vector<std::string> confirmRewards();
    /// The profile as the save file has it now.
    SavedProfile saved();
    /// Shows the offers that the default build hides, until the test ends.
    void sellOffers() { qzt::Globle::isNoPay = false; }

    void TearDown() override;
};
