#pragma once

#include <stdexcept>
#include <string>

#include "platform/desktop/launch_options.hpp"

// Where things are on this machine. What cannot be found throws std::runtime_error with one line for the player.
namespace platform {

/// A start that the game gave up in order to leave the player's files as they are. Its one line says why.
struct StartRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The launch options with every default filled in.
struct Installation {
    std::string dataFolder;
    Settings settings;
    DeviceLanguage language = DeviceLanguage::english;

    std::string logFile() const { return dataFolder + "/marivend.log"; }
    std::string analyticsFile() const { return dataFolder + "/analytics.jsonl"; }
    std::string storedSettingsFile() const { return dataFolder + "/stored_settings.json"; }
};

/// Creates the data folder if need be, and reads the settings: the chosen file, or marivend.toml in that folder. Throws
/// StartRefused with the reason when the game may not write to the folder.
Installation findInstallation(const LaunchOptions& options);

/// The baked assets: share/marivend beside the folder that holds the program.
std::string findAssetFolder();

/// The game's folder among the user's application data.
std::string userDataFolder();

/// The description of this installation. Its device id is made on the first run and kept in the stored settings.
AppInfo describe(const Installation& installation, StoredSettings& stored);

std::string programVersion();

}  // namespace platform
