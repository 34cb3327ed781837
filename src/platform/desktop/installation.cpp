/*
 * Settles where the game keeps its data, which settings it runs with and where its assets are.
 * findInstallation() picks the language first, since a refusal of the data folder is worded in it,
 * then prepares the folder, and last looks for the settings, whose usual place is inside it.
 * describe() needs the stored settings to be open already, because the device id is kept there.
 */
#include "platform/desktop/installation.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/desktop/bounded_log.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one come out alike, so callers need only test for empty.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Why a folder cannot be written to, in the player's language where the game knows the reason.
std::string reasonFor(int error, DeviceLanguage language) {
    if (language != DeviceLanguage::chinese) return std::strerror(error);
    switch (error) {
        case EACCES:
        case EPERM: return "没有写入权限";
        case EROFS: return "磁盘为只读";
        case ENOSPC: return "磁盘已满";
        default: return std::strerror(error);
    }
}

/// Says why the game cannot start in the data folder, in the log too where the folder already has one that the game
/// may write to.
[[noreturn]] void refuseDataFolder(const fs::path& folder, int error, DeviceLanguage language) {
    const std::string place = fs::absolute(folder).lexically_normal().string();
    const std::string reason = reasonFor(error, language);
    const std::string sentence = language == DeviceLanguage::chinese
                                     ? fmt::format("无法写入数据文件夹 {}：{}。", place, reason)
                                     : fmt::format("cannot write to the data folder {}: {}", place, reason);
    if (access((folder / "marivend.log").c_str(), W_OK) == 0) {
        try {
            openBoundedLog(folder / "marivend.log")->error("The game does not start: {}", sentence);
        } catch (const std::exception&) {
            // The player reads the reason in the message box all the same.
        }
    }
    throw StartRefused(sentence);
}

std::string prepareDataFolder(const LaunchOptions& options, DeviceLanguage language) {
    const fs::path folder = options.dataFolder.empty() ? userDataFolder() : options.dataFolder;
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) refuseDataFolder(folder, failure.value(), language);
    // create_directories reports no failure for a folder that already exists, so the right to
    // write is asked about separately.
    if (access(folder.c_str(), W_OK) != 0) refuseDataFolder(folder, errno, language);
    // Resolves links and makes the path absolute, so a relative --data-dir no longer depends on
    // the working directory. The folder must exist by now.
    return fs::canonical(folder);
}

Settings findSettings(const LaunchOptions& options, const std::string& dataFolder) {
    if (!options.configFile.empty()) return loadSettings(options.configFile);
    const std::string usual = dataFolder + "/marivend.toml";
    // Only the usual file may be absent, and then the defaults stand.
    return fs::exists(usual) ? loadSettings(usual) : Settings{};
}

DeviceLanguage localeLanguage() {
    // The first variable that is not empty decides: with LC_ALL=en_US.UTF-8 and LANG=zh_CN.UTF-8
    // the answer is English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (!locale.empty()) return locale.starts_with("zh") ? DeviceLanguage::chinese : DeviceLanguage::english;
    }
    return DeviceLanguage::english;
}

std::string deviceId(StoredSettings& stored) {
    if (!stored.has("deviceId")) {
        std::random_device source;
        // Four numbers, each padded to eight hex digits, give an id of 32 characters.
        stored.setText("deviceId", fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source()));
    }
    return stored.getText("deviceId");
}

}  // namespace

Installation findInstallation(const LaunchOptions& options) {
    const DeviceLanguage language = options.language.value_or(localeLanguage());
    const std::string folder = prepareDataFolder(options, language);
    return {folder, findSettings(options, folder), language};
}

std::string userDataFolder() {
    // A relative path is passed over, as the XDG base directory rules ask, and an empty one fails
    // the same test.
    if (const fs::path base = environment("XDG_DATA_HOME"); base.is_absolute()) return base / "marivend";
    if (const fs::path home = environment("HOME"); !home.empty()) return home / ".local/share/marivend";
    throw std::runtime_error("there is no home folder; choose a data folder with --data-dir");
}

AppInfo describe(const Installation& installation, StoredSettings& stored) {
    return {.system = installation.settings.app.system,
            .language = installation.language,
            .version = programVersion(),
            .dataFolder = installation.dataFolder,
            .deviceId = deviceId(stored)};
}

std::string programVersion() {
    return MARIVEND_VERSION;
}

std::string findAssetFolder() {
    // Starts from the running program, not the working directory: /opt/game/bin/program leads to
    // /opt/game/share/marivend.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/marivend";
    if (!fs::exists(folder / "catalogue.json")) {
        throw std::runtime_error(fmt::format("the assets are missing from {}; ./play builds them", folder.string()));
    }
    return folder;
}

}  // namespace platform
