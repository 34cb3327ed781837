#pragma once

#include <optional>
#include <string>

#include "platform/services.hpp"

namespace CLI {
class App;
}

namespace platform {

/// What the command line may choose. Whatever is left empty takes the machine's default.
struct LaunchOptions {
    std::string dataFolder;
    std::string configFile;
    std::optional<DeviceLanguage> language;
    bool fullscreen = false;
};

/// Adds the game's flags, --version among them, to a command line.
void addLaunchFlags(CLI::App& commandLine, LaunchOptions& options);

/// Reads the command line. Gives the exit code when that already ends the program: help, version or a bad flag.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace platform
