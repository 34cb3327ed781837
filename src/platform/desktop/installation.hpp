#pragma once

#include <string>

#include "platform/desktop/launch_options.hpp"

// Where things are on this machine. Each function throws std::runtime_error with one line for the player.
namespace platform {

std::string programVersion();

/// The baked assets: share/marivend beside the folder that holds the program.
std::string findAssetFolder();

/// The chosen data folder, or the user's own. It is created if need be.
std::string prepareDataFolder(const LaunchOptions& options);

/// The chosen settings file, or else marivend.toml in the data folder, or else the defaults.
Settings findSettings(const LaunchOptions& options, const std::string& dataFolder);

/// Chinese for any Chinese locale.
DeviceLanguage localeLanguage();

/// A random id, made on the first run and kept in the stored settings.
std::string deviceId(StoredSettings& stored);

}  // namespace platform
