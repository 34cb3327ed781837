#pragma once

#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "map/world_map.hpp"
#include "support/game_test.hpp"

/// Plays the map by taps and drags, on stages of its own making, so that no test depends on the game's balance.
class MapTest : public GameTest {
protected:
    /// Launches at a level, with no star gates, no special rewards and today's sign-in seen. No restaurant is ready
    /// to open. The test may edit the profile and the tables before it arrives.
    void prepare(int level);
    void arrive() { game.open("map"); }

    /// Drags the map until something on it is near the middle of the screen, or the map ends.
    void dragTo(const Node& target);
    /// Drags to a building, a bubble or a special level and taps it.
    void tapSight(const std::string& name);
    /// Drags to a level, taps it and waits for whatever that opens.
    void tapLevel(int level);
    /// Taps a button once it can be, and waits for what it opens or closes.
    void press(const std::string& path);

    /// Makes a stage one that a single cone wins.
    void makeEasy(guanqia& stage, int customerRowId);
    /// Presses a start button and sits through the stage's introduction.
    void start(const std::string& panel);
    void serveTheCone();

    static bigMapView& map();
    static Node& sight(const std::string& name) { return map().m_butPawn->child("sights").child(name); }
    static bool onScreen(const Node& node);
    static Tables& data() { return *GameData::instance; }
    static guanqia& stageOf(int level, int stage) { return data().levelData.at(stageRecordOf(level, stage)); }
    static int progressOf(achieveTarget achievement) { return profile().m_achieveList.at(achievement).curVal; }
};
