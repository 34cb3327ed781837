/*
 * Starts the game in English unless a test chose another language, and closes it before reading
 * its errors, so that those raised while closing fail the test too.
 */
#include "support/game_test.hpp"

namespace {

DriverOptions inEnglishUnlessChosen(DriverOptions options) {
    options.launch.language = options.launch.language.value_or(platform::DeviceLanguage::english);
    return options;
}

}  // namespace

GameTest::GameTest(DriverOptions options) : game(inEnglishUnlessChosen(std::move(options))) {}

void GameTest::launchAtLevel(int level) {
    game.launch();
    finishTutorial();
    advanceToLevel(level);
}

void GameTest::TearDown() {
    game.close();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}
