#pragma once

#include <vector>

#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "support/game_test.hpp"

// Dishes of the parlour, at the prices that StageTest gives them.
inline constexpr int cone = 0, conePrice = 10;
inline constexpr int sundae = 13, sundaePrice = 30;

struct Guest {
    std::vector<int> order{cone};
    int patience = 30;
    int tip = 0;
    int gap = 1;
    int kind = 0;
};

struct Stage {
    gqTarget goal = GQTARGET_PANZI;
    int amount = 1;
    gqLimit limit = GQCONDITION_NUM;
    int limitAmount = 1;
    int stop = 0;
    std::vector<Guest> guests{Guest{}};
    int level = 5;
    int stage = 0;
};

/// Plays stages of its own making, with quick appliances and no bonuses, so that no test depends on the game's balance.
class StageTest : public GameTest {
protected:
    static constexpr int firstClearCoins = 100;

    /// Launches at a level and rewrites the tables. A test may edit them further before it plays.
    void prepare(int level = 5);
    /// Writes a stage into the tables and returns its record.
    guanqia& define(const Stage& stage);
    /// Opens a stage and sits through its introduction.
    void play(const Stage& stage);
    void untilStarted();

    /// Waits until that many customers wait for food, and returns the last to have come.
    roleLogic& untilSeated(int count = 1);
    /// Makes a cone or a plain sundae, if none is ready, and taps it.
    void serve(int dish = cone);
    Node& makeSundae();
    /// Opens the pause panel, sitting through an advert if one comes.
    void pause();

    static canting& level() { return *canting::instance; }
    static Tables& data() { return *GameData::instance; }
    static int progressOf(achieveTarget achievement) { return profile().m_achieveList.at(achievement).curVal; }
};
