#include <fmt/core.h>

#include <climits>

#include "framework/data/tables.hpp"
#include "framework/profile/save_format.hpp"

namespace {

void require(bool condition, std::string_view what) {
    if (!condition) throw SaveError(fmt::format("{} is not valid", what));
}

void requireWithin(long value, long lowest, long highest, std::string_view what) {
    if (value < lowest || value > highest) throw SaveError(fmt::format("{} is {}", what, value));
}

void checkStages(const gqIndex& level) {
    for (const int state : {level.one, level.two, level.three}) {
        requireWithin(state, stageLocked, stageCleared, "the state of a stage");
    }
}

void checkLevels(const SavedProfile& p, const Tables& tables) {
    requireWithin(p.m_curGqNuM, 0, qzt::Globle::m_finFqIdx, "the highest level");
    requireWithin(p.m_mainGqNum, 0, qzt::Globle::m_mainGqNum, "the number of cleared stages");
    require(p.m_gq.size() == qzt::Globle::m_finFqIdx + 1, "the number of levels");
    for (const gqIndex& level : p.m_gq) checkStages(level);
    for (const auto& [id, level] : p.m_specialGq) {
        require(tables.SpeciallevelData.contains(id), "the id of a special level");
        checkStages(level);
    }
}

void checkUpgrades(const SavedProfile& p, const Tables& tables) {
    for (const auto& [restaurant, level] : p.m_cantingLevel) {
        require(tables.chengjianData.contains(restaurant), "the number of restaurants");
        const long highest = std::ssize(tables.chengjianData.at(restaurant).m_moneySpeed);
        requireWithin(level, 1, highest, "the level of a restaurant");
    }
    for (const std::string& anchor : p.m_lastTime) require(DateTime::parse(anchor).has_value(), "an idle-income date");
    for (const auto& [id, level] : p.m_foodLev) requireWithin(level, 1, maxUpgradeLevel, "the level of an ingredient");
    for (const auto& [id, level] : p.m_DeviceLev) requireWithin(level, 1, maxUpgradeLevel, "the level of an appliance");
    require(tables.clothData.contains(p.m_equipCloth), "the worn costume");
}

/// The game never lets a balance fall below zero, so a save with one was damaged or made by hand.
void checkBelongings(const SavedProfile& p) {
    requireWithin(p.m_curMoney, 0, INT_MAX, "the coins");
    requireWithin(p.m_curRmb, 0, INT_MAX, "the diamonds");
    for (const auto& [kind, count] : p.m_daojuNum) requireWithin(count, 0, INT_MAX, "the count of a booster");
}

void checkRewards(const SavedProfile& p, const Tables& tables) {
    for (const auto& [key, record] : p.m_achieveList) {
        require(record.id == key && tables.achieveData.contains(key), "the id of an achievement");
    }
    for (const auto& [id, tiers] : p.m_achieveAdDic)
        require(tables.achieveData.contains(id), "the id of a video bonus");
    for (const auto& [slot, task] : p.dailyTask) require(tables.dailyTaskData.contains(task.id), "the id of a task");
    requireWithin(p.m_curDailyRewDay, 1, p.signInDays, "the sign-in day");
    requireWithin(p.m_onLineRewardNum, 0, p.onlineRewardsPerDay, "the number of online rewards");
    require(p.m_choujiangNum >= 0, "the number of spins");
}

}  // namespace

void checkProfile(const SavedProfile& profile, const Tables& tables) {
    checkLevels(profile, tables);
    checkUpgrades(profile, tables);
    checkBelongings(profile);
    checkRewards(profile, tables);
    int position = 0;
    for (const teachItem& step : profile.m_teachStep) require(step.id == position++, "the id of a tutorial step");
}
