#pragma once

#include <gmock/gmock.h>

#include "playtest/driver/driver.hpp"
#include "playtest/driver/profile_setup.hpp"

/// The whole game in a temporary data folder, in English, with a fixed seed, at noon on Monday 10 March 2025.
/// A test launches it, edits the loaded profile and opens a scene. Any uncaught error or unknown resource fails it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(DriverOptions options = {});

    /// Call it before launching.
    void speakChinese() { game.installation().language = platform::DeviceLanguage::chinese; }
    platform::Settings& settings() { return game.installation().settings; }

    /// Launches as a player who has finished the tutorial and every level before this one.
    void launchAtLevel(int level);

    void TearDown() override;

    Driver game;
};
