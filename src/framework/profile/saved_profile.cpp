/*
 * Builds a new player's profile and completes a loaded one through the same function, which only
 * adds what is absent. A new entry in the tables therefore reaches new and existing players alike.
 */
#include "framework/profile/saved_profile.hpp"

#include "framework/data/tables.hpp"

namespace {

// try_emplace leaves a key that is present untouched, so progress is not overwritten.
void addMissing(std::map<int, int>& values, int firstKey, int count, int value) {
    for (int key = firstKey; key < firstKey + count; ++key) values.try_emplace(key, value);
}

/// Lengthens a list whose records carry their position as their id.
template <class Record>
void addMissing(std::vector<Record>& records, size_t count) {
    while (records.size() < count) records.push_back({.id = int(records.size())});
}

}  // namespace

SavedProfile SavedProfile::newPlayer(const Tables& tables, DateTime now) {
    SavedProfile player;
    player.addMissingEntries(tables, now);
    // The level exists only because addMissingEntries() has run; likewise the teaching step below,
    // where at() throws if the table is too short.
    player.m_gq[0].one = stageOpen;
    player.initClothData();
    player.m_teachStep.at(techtype_daoju).isFinsh = true;
    player.m_watchLastTime = player.m_starActiveTime = now;
    player.m_curDailyTaskTime = now.addDays(-10);  // so that the first draw finds a new day
    return player;
}

void SavedProfile::addMissingEntries(const Tables& tables, DateTime now) {
    addMissing(m_cantingLevel, 1, restaurantCount, 1);
    for (auto* counter : {&m_cantingLockStar, &m_cantingMoney, &m_cantingCustomer}) {
        addMissing(*counter, 1, restaurantCount, 0);
    }
    if (m_lastTime.size() < restaurantCount) m_lastTime.resize(restaurantCount);
    // An empty anchor, whether just added or read from the file, starts at the present moment, so
    // no idle income is owed for earlier time.
    for (std::string& anchor : m_lastTime) {
        if (anchor.empty()) anchor = now.text();
    }
    addMissing(m_foodLev, 0, m_curFoodNum, 1);
    addMissing(m_DeviceLev, 0, m_curDeviceNum, 1);
    addMissing(m_daojuNum, 0, m_djNum, 0);
    // One more than the last index. Records already there stay, and new ones take their position
    // as id: a list of 3 extended to 5 gains ids 3 and 4.
    addMissing(m_gq, qzt::Globle::m_finFqIdx + 1);
    addMissing(m_teachStep, tables.teachData.size());
    // Only lengthens, and the added costumes are not owned.
    if (m_clothData.size() < qzt::Globle::m_allClothNum) m_clothData.resize(qzt::Globle::m_allClothNum);
    for (const auto& [id, level] : tables.SpeciallevelData) m_specialGq.try_emplace(id, gqIndex{.id = id});
    for (const auto& [id, achievement] : tables.achieveData) m_achieveList.try_emplace(id, achIsTar{.id = id});
    initAchieveAdData(tables);
}

void SavedProfile::initClothData() {
    // Replaces the whole list, so on a loaded profile this would take away the costumes owned.
    m_clothData.assign(qzt::Globle::m_allClothNum, false);
    m_clothData[CLOTHTYPR_MOREN] = true;
}

void SavedProfile::initAchieveAdData(const Tables& tables) {
    for (const auto& [id, achievement] : tables.achieveData) m_achieveAdDic.try_emplace(id);
}
