#include "framework/profile/player_manager.hpp"

#include <cerrno>
#include <system_error>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/save_format.hpp"
#include "framework/profile/save_store.hpp"
#include "platform/services.hpp"

PlayerManager::PlayerManager() : m_SavePath(platform::services().app.dataFolder + "/0/gameDate.assets") {
    instance = this;
}

void PlayerManager::onStart() {
    loadFile();  // The start screen may start after this component does.
    m_tqGqNum = 3;
    getDailyData();
    refreshDailyTask();
}

void PlayerManager::onFrame() {
    refreshPower();
    m_curOnlineTime += frameTime();
}

void PlayerManager::loadFile() {
    if (m_loaded) return;
    using enum SaveStore::Outcome;
    SaveStore::Outcome outcome = none;
    try {
        outcome = SaveStore(m_SavePath).load([this](const std::string& bytes) {
            LoadedSave save = readSave(bytes, tables(), platform::now());
            logError("时间是{}", save.writtenAt.text());
            SavedProfile::operator=(std::move(save.profile));
        });
    } catch (const SaveUnreadable& failure) {
        // The player's progress may well be in that file: this run must neither start afresh nor save over it.
        InitData();
        platform::services().shell.stop(failure.what());
        return;
    }
    if (outcome == none || outcome == lost) InitData();
    if (outcome != none && outcome != loaded) reportDamage(outcome);
    m_loaded = true;
}

namespace {

/// Why a save failed, in the player's language where the game knows the reason.
std::string saveFailureReason(const std::runtime_error& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (!failure) return error.what();
    switch (failure->code().value()) {
        case ENOSPC:
        case EDQUOT: return localised("The disk is full.", "磁盘已满。");
        case EACCES:
        case EPERM: return localised("The game may not write to its data folder.", "游戏无权写入数据文件夹。");
        case EROFS: return localised("The disk can only be read.", "磁盘为只读。");
        default: return failure->code().message();
    }
}

}  // namespace

void PlayerManager::reportDamage(SaveStore::Outcome outcome) const {
    using enum SaveStore::Outcome;
    // Not through the Android bridge: lost progress has to be owned up to on every platform.
    platform::services().host.showToast(
        outcome == recovered
            ? localised("Your save was damaged. The one before it was loaded.", "存档已损坏，已载入上一份存档。")
        : outcome == restored
            ? localised("Your save was missing. The one before it was loaded.", "存档丢失，已载入上一份存档。")
            : localised("Your save was damaged. A new game has begun.", "存档已损坏，已开始新的游戏。"));
}

void PlayerManager::InitData() {
    app().m_isNewPlayer = true;
    SavedProfile::operator=(newPlayer(tables(), platform::now()));
    m_tqGqNum = 3;
    for (int kind = 0; kind < preLevelBoosterCount; ++kind) m_isUseDaoju[kind] = false;
    refreshDailyTask();
}

void PlayerManager::saveFile() {
    if (!m_loaded) return;
    m_dailyRewardDj.resize(2);
    try {
        checkProfile(*this, tables());  // A file that could not be loaded again must not replace one that can.
        SaveStore(m_SavePath).save(writeSave(*this, platform::now()));
    } catch (const std::runtime_error& error) {
        logError("Saving failed: {}", error.what());
        reportSaveFailure(error);
        return;
    }
    m_saveFailing = false;
    if (std::exchange(app().m_isCanUpLoadFile, false)) app().saveFiles();
}

void PlayerManager::reportSaveFailure(const std::runtime_error& error) {
    const std::string title = localised("Not saved", "未能保存");
    const std::string text =
        localised("Your progress could not be saved.", "进度未能保存。") + "\n" + saveFailureReason(error);
    // This is the last chance, whatever was told before.
    if (m_ending) return platform::services().shell.warnAtExit(title, text);
    // Once until a save has worked again: the game saves too often for a notice at each failure.
    if (std::exchange(m_saveFailing, true)) return;
    platform::services().host.alert(title, text);
}

void PlayerManager::onDestroy() {
    m_ending = true;
    saveFile();
}

void PlayerManager::onApplicationPause(bool paused) {
    if (paused) saveFile();
}

void PlayerManager::onApplicationFocus(bool focused) {
    if (!focused) saveFile();
}

void PlayerManager::loadFileFromOnline(std::string_view body) {
    LoadedSave copy = readCloudCopy(body, *this, tables(), platform::now());
    logError("时间是{}", copy.writtenAt.text());
    if (copy.profile.m_mainGqNum < m_mainGqNum) return;
    app().m_curGq = nullptr;  // It points into the lists that are about to be replaced.
    SavedProfile::operator=(std::move(copy.profile));
}

const clothProp& PlayerManager::wornCostume() const {
    return tables().clothData.at(m_equipCloth);
}

bool PlayerManager::isRestaurantOpen(int restaurant) const {
    switch (restaurant) {
        case RESTAURANT_TYPE_BINGJILING: return true;
        case RESTAURANT_TYPE_NIUPAI: return isUnlockTwo;
        case RESTAURANT_TYPE_HAIXIAN: return isUnlockThr;
        case RESTAURANT_TYPE_SHOUSI: return isUnlockFour;
        default: return false;
    }
}

bool PlayerManager::isStepFinished(int tutorialStep) const {
    return tutorialStep >= 0 && tutorialStep < std::ssize(m_teachStep) && m_teachStep[tutorialStep].isFinsh;
}
