#pragma once

#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "platform/file_utils.hpp"
#include "scenes/start/start_scenes.hpp"
#include "support/game_test.hpp"

/// The game with its real start and loading scenes, and every other scene empty.
class FrameworkTest : public GameTest {
protected:
    FrameworkTest() : GameTest({.scenes = addScenes}) {}

    /// Launches, and leaves the start screen before it can move on by itself.
    void launchIntoEmptyScene() {
        game.launch();
        game.open(AllMap::CLOTH);
    }

    std::string savePath() const { return game.dataFolder() + "/0/gameDate.assets"; }
    std::string savedBytes() const { return FileUtils::read(savePath()).value_or(""); }
    static SavedProfile snapshot() { return profile(); }

private:
    static void addScenes(Engine& engine) {
        createLongLivedObject();
        registerStartScenes(engine);
        for (const char* name : {"map", "cloth", "canting1", "canting2", "canting3", "canting4"}) {
            engine.addScene(name, {[](Scene&) {}});
        }
    }
};
