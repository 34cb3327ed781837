#pragma once

#include <vector>

#include "framework/profile/player_manager.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/portion_machines.hpp"
#include "level/level_controller.hpp"
#include "support/game_test.hpp"

/// The last level of each restaurant, which has all its ingredients.
inline constexpr int parlourLevel = 19, steakLevel = 39, seafoodLevel = 59, sushiLevel = 79;

/// Game time is counted in frames, and each change of state may take one.
inline constexpr double fewFrames = 0.06;

/// An endless stage whose customers never lose patience.
struct TestStage {
    int level = parlourLevel;
    int upgrades = 1;  ///< The level of every ingredient and appliance.
    std::vector<std::vector<int>> orders;
    gqStop stop = GQLIMIT_NONE;
    std::vector<daojuType> boosters;
};

/// Plays a kitchen by taps, with the tutorial out of the way.
class KitchenTest : public GameTest {
protected:
    void SetUp() override { launchAtLevel(sushiLevel); }

    /// Opens the stage and waits until it has started.
    void open(const TestStage& stage);

    static canting& stage() { return *canting::instance; }
    template <class T>
    T& station(const std::string& name) {
        return game.node("kitchen/" + name).get<T>();
    }
    std::vector<zhushi*> plated();

    void tapBin(int ingredient);
    void doubleTap(Node& target);
    /// Puts raw food on the heat.
    zhushi& startCooking(int base);
    /// Seconds until the condition holds.
    double secondsUntil(const std::function<bool()>& condition);
    void waitForState(const zhushi& food, FoodState state);
    void waitForOrder(int dish);
    void refill(PortionMachine& machine);

    /// Brings a base to a plate.
    zhushi& plate(int base);
    void add(int ingredient);
    /// Makes a dish of the open restaurant, and returns what a tap would serve.
    Node& make(int dish);

private:
    Node& fetch(const std::string& item);
};
