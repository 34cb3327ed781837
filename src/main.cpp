/*
 * Reads the command line, then runs the game in a window until it ends, turning an escaped
 * exception into a message and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "framework/data/game_data.hpp"
#include "platform/sdl/window_loop.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/start/start_scenes.hpp"

int main(int argc, char** argv) {
    platform::LaunchOptions options;
    CLI::App commandLine("Quellaro 2: Marivend, a restaurant game.", "marivend");
    platform::addLaunchFlags(commandLine, options);
    // Tests whether there is a code, not its value, so 0 ends the program too.
    if (const auto exitCode = platform::parseCommandLine(commandLine, argc, argv)) return *exitCode;

    try {
        platform::playInWindow(options, registerScenes, startAtlases, GameData::readAhead);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marivend: {}\n", error.what());
        return 1;
    }
}
