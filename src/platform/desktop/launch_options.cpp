/*
 * Declares the flags that fill the launch options, and turns the outcome of the parse into either
 * an exit code or leave to go on.
 */
#include "platform/desktop/launch_options.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/desktop/installation.hpp"

namespace platform {

void addLaunchFlags(CLI::App& commandLine, LaunchOptions& options) {
    // Runs during the parse and writes through a reference, so `options` must still exist then.
    // The check below lets only "en" and "zh" through.
    const auto chooseLanguage = [&options](const std::string& code) {
        options.language = code == "zh" ? DeviceLanguage::chinese : DeviceLanguage::english;
    };
    commandLine.add_option("--data-dir", options.dataFolder, "Folder for the save and the logs")->type_name("DIR");
    commandLine.add_option("--config", options.configFile, "Settings file (default: marivend.toml in the data folder)")
        ->type_name("FILE");
    commandLine.add_option_function<std::string>("--language", chooseLanguage, "Language (default: the locale's)")
        ->check(CLI::IsMember({"en", "zh"}));
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", "Quellaro 2: Marivend " + programVersion());
}

// Empty means the game should start; otherwise the value is the exit code, 0 after --help or
// --version.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    constexpr int usageError = 2;
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        // CLI::Success is itself a ParseError, so it must be caught first, or --help would end as
        // a usage error.
        return commandLine.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return usageError;
    }
}

}  // namespace platform
