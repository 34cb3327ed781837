/*
 * Holds a profile against the game tables and the fixed limits, and throws SaveError at the first
 * value that breaks a rule. It only reads: nothing is repaired or clamped, so one bad value
 * rejects the whole profile. List lengths come first, then levels, upgrades, belongings, the
 * weekly card and rewards, and last the order of the tutorial steps. Two small helpers do the
 * throwing, and the text they are given names the value at fault.
 */
#include <fmt/core.h>

#include <climits>

#include "framework/data/tables.hpp"
#include "framework/profile/save_format.hpp"

namespace {

void require(bool condition, std::string_view what) {
    if (!condition) throw SaveError(fmt::format("{} is not valid", what));
}

// Both limits are allowed values. The message carries the number found, so an energy of -1 reads
// "the energy is -1".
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
    // Levels are numbered from 0 up to and including the last index, so the list has one entry
    // more than that index.
    require(p.m_gq.size() == qzt::Globle::m_finFqIdx + 1, "the number of levels");
    for (const gqIndex& level : p.m_gq) checkStages(level);
    // Special levels may be absent from the save, so their number is not checked, only that each
    // one present is known to the tables.
    for (const auto& [id, level] : p.m_specialGq) {
        require(tables.SpeciallevelData.contains(id), "the id of a special level");
        checkStages(level);
    }
}

/// A list of the save is as long as the tables have entries for it; a longer one would only grow every later save.
void requireLength(size_t length, size_t expected, std::string_view what) {
    if (length != expected) throw SaveError(fmt::format("{} has {} entries", what, length));
}

void checkLengths(const SavedProfile& p, const Tables& tables) {
    // Pointers let one loop visit four maps of the profile without copying them.
    for (const auto* counter : {&p.m_cantingLevel, &p.m_cantingLockStar, &p.m_cantingMoney, &p.m_cantingCustomer}) {
        requireLength(counter->size(), restaurantCount, "a list by restaurant");
    }
    requireLength(p.m_lastTime.size(), restaurantCount, "the list of idle-income dates");
    requireLength(p.m_foodLev.size(), p.m_curFoodNum, "the list of ingredients");
    requireLength(p.m_DeviceLev.size(), p.m_curDeviceNum, "the list of appliances");
    requireLength(p.m_daojuNum.size(), p.m_djNum, "the list of boosters");
    requireLength(p.m_clothData.size(), qzt::Globle::m_allClothNum, "the list of costumes");
    // isStepFinished answers false for a step beyond the end of this list, so a short list would
    // make finished steps look open.
    requireLength(p.m_teachStep.size(), tables.teachData.size(), "the list of tutorial steps");
}

void checkUpgrades(const SavedProfile& p, const Tables& tables) {
    for (const auto& [restaurant, level] : p.m_cantingLevel) {
        // This test has to come before the lookup below, where an unknown restaurant would raise
        // std::out_of_range instead of SaveError.
        require(tables.chengjianData.contains(restaurant), "the number of restaurants");
        // The income tables hold one entry per level and are read at level - 1. With five entries
        // level 5 reads the last one, while levels 0 and 6 would fall outside.
        const long highest = std::ssize(tables.chengjianData.at(restaurant).m_moneySpeed);
        requireWithin(level, 1, highest, "the level of a restaurant");
    }
    // The idle income takes a date it cannot parse for the present moment, so a broken one would
    // pay nothing without a word. Here it is refused instead.
    for (const std::string& anchor : p.m_lastTime) require(DateTime::parse(anchor).has_value(), "an idle-income date");
    for (const auto& [id, level] : p.m_foodLev) requireWithin(level, 1, maxUpgradeLevel, "the level of an ingredient");
    for (const auto& [id, level] : p.m_DeviceLev) requireWithin(level, 1, maxUpgradeLevel, "the level of an appliance");
    // wornCostume looks this id up with `at`, which throws for an id that the tables lack.
    require(tables.clothData.contains(p.m_equipCloth), "the worn costume");
}

/// The game never lets a count fall below zero, nor rise above what the rules give, so a save with such a count was
/// damaged or made by hand.
void checkBelongings(const SavedProfile& p) {
    requireWithin(p.m_curMoney, 0, INT_MAX, "the coins");
    requireWithin(p.m_curRmb, 0, INT_MAX, "the diamonds");
    // Energy has a limit of its own: it refills only up to the full amount.
    requireWithin(p.m_power, 0, p.fullEnergy, "the energy");
    for (const auto& [kind, count] : p.m_daojuNum) requireWithin(count, 0, INT_MAX, "the count of a booster");
    // Restaurant levels are not in this loop, because they start at 1 and end with their table.
    for (const auto* counter : {&p.m_cantingLockStar, &p.m_cantingMoney, &p.m_cantingCustomer}) {
        for (const auto& [restaurant, count] : *counter) requireWithin(count, 0, INT_MAX, "a count by restaurant");
    }
}

/// A card's days left are its length less the last day collected, and neither of those is ever below zero.
void checkWeeklyCard(const SavedProfile& p) {
    requireWithin(p.m_vipMainDay, 0, INT_MAX, "the length of the weekly card");
    requireWithin(p.m_getVipRewDay, 0, INT_MAX, "the last day collected of the weekly card");
    // The lower limit relies on the check above: as the last day collected is not negative, the
    // limit is never above zero. With a length of 0 and day 3 collected, -3 is still accepted, and
    // -4 is not.
    requireWithin(p.m_shengVipDay, -long(p.m_getVipRewDay), p.m_vipMainDay, "the days left of the weekly card");
}

/// What a day allows, and the progress of tasks, achievements and the new-player event.
void checkDailyCounts(const SavedProfile& p) {
    // The calendar starts at 1, and signInReward reads its list at day - 1, so 0 would throw
    // there.
    requireWithin(p.m_curDailyRewDay, 1, p.signInDays, "the sign-in day");
    requireWithin(p.m_onLineRewardNum, 0, p.onlineRewardsPerDay, "the number of online rewards");
    // Not requireWithin, which takes whole numbers: a time of -0.5 would be cut to 0 and pass.
    require(p.m_curOnlineTime >= 0, "the time towards the next online reward");
    requireWithin(p.m_RotateNum, 0, p.spinsPerDay, "the spins left");
    requireWithin(p.m_choujiangNum, 0, p.spinsPerDay, "the number of spins");
    requireWithin(p.m_getDoubRewardNum, 0, p.m_getDoubRewardMax, "the double-coins videos left");
    requireWithin(p.m_newAtciveVal, 0, INT_MAX, "the points of the new-player event");
    for (const auto& [id, record] : p.m_achieveList) requireWithin(record.curVal, 0, INT_MAX, "an achievement");
    for (const auto& [slot, task] : p.dailyTask) requireWithin(task.target, 0, INT_MAX, "a task's progress");
    // The advert counters share one rule, so they are copied into a list. There is no tighter
    // upper limit, as checkWatchAdState adds them with saturation.
    for (const int videos :
         {p.m_watchGqNum, p.m_playerWatchAdForCoinTimes, p.m_watchInterstitialTimes, p.m_watchVideodTimes,
          p.m_clickInterstitialTimes, p.m_clickVedioTimes, p.m_watchInterstitialTen, p.m_watchVideodTen,
          p.m_clickInterstitialTen, p.m_clickVedioTen}) {
        requireWithin(videos, 0, INT_MAX, "a count of adverts");
    }
}

void checkRewards(const SavedProfile& p, const Tables& tables) {
    for (const auto& [key, record] : p.m_achieveList) {
        // The record repeats its key, and both must agree: progress is found by the key, and so is
        // the table row with the goals.
        require(record.id == key && tables.achieveData.contains(key), "the id of an achievement");
    }
    for (const auto& [id, tiers] : p.m_achieveAdDic)
        require(tables.achieveData.contains(id), "the id of a video bonus");
    // isTaskClaimable looks up the goal by this id with `at`, so an unknown task would throw when
    // the game asks about it.
    for (const auto& [slot, task] : p.dailyTask) require(tables.dailyTaskData.contains(task.id), "the id of a task");
    checkDailyCounts(p);
}

}  // namespace

void checkProfile(const SavedProfile& profile, const Tables& tables) {
    checkLengths(profile, tables);
    checkLevels(profile, tables);
    checkUpgrades(profile, tables);
    checkBelongings(profile);
    checkWeeklyCard(profile);
    checkRewards(profile, tables);
    int position = 0;
    // The ids must run 0, 1, 2 and so on, because isStepFinished uses the step number as an index
    // into this list. Together with the length checked earlier, this means that no step is
    // missing, doubled or out of place.
    for (const teachItem& step : profile.m_teachStep) require(step.id == position++, "the id of a tutorial step");
}
