// What is counted from day to day: achievements, daily tasks, the sign-in calendar and the advert guard.

#include "engine/engine.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "platform/services.hpp"

void PlayerManager::getAchieve(int target, int amount) {
    const auto record = m_achieveList.find(target);
    // A target without a record in the profile is ignored.
    if (record != m_achieveList.end()) record->second.curVal = saturatingAdd(record->second.curVal, amount);
}

void PlayerManager::getDailyTask(int target, int amount) {
    for (auto& [slot, task] : dailyTask) {
        // Despite its name, `target` in a task of the profile is the progress made; the goal is
        // `targetNum` in the tables.
        if (task.id == target) task.target = saturatingAdd(task.target, amount);
    }
}

bool PlayerManager::isTaskClaimable(int slot) const {
    const auto& task = dailyTask.at(slot);
    return !task.isGet && task.target >= tables().dailyTaskData.at(task.id).targetNum;
}

bool PlayerManager::isAchievementClaimable(int id) const {
    const achIsTar& record = m_achieveList.at(id);
    // Tiers are claimed in order. With flags true, false, false the second tier is the next one,
    // and the count is held against the second goal. When all are claimed there is nothing to find
    // and the answer is false.
    const auto tier = std::ranges::find(record.isTarget, false);
    return tier != record.isTarget.end() &&
           record.curVal >= tables().achieveData.at(id).achTarVal.at(tier - record.isTarget.begin());
}

void PlayerManager::refreshDailyTask() {
    constexpr int firstRestaurantTask = DAILYTARGET_ONE_GETXIAOFEI300;
    // Later calls on the same day stop here, so the tasks and their progress stay and the day is
    // counted once for the achievement.
    if (!isAnotherDay(m_curDailyTaskTime, platform::now())) return;
    getAchieve(ACHNOCANTING_DEBGLU, 1);
    isGetDailyTaskReward = false;
    // The list must be empty before drawing, because drawTasks numbers the new slots by its size.
    dailyTask.clear();
    // One half comes from the tasks below the first restaurant task and the other half from that
    // task onwards.
    drawTasks(0, firstRestaurantTask);
    drawTasks(firstRestaurantTask, int(tables().dailyTaskData.size()));
    m_curDailyTaskTime = platform::now();
}

/// Fills the next two slots with different tasks from a range of ids.
void PlayerManager::drawTasks(int firstId, int endId) {
    std::vector<int> pool;
    for (int id = firstId; id < endId; ++id) {
        // A task joins the pool only once the highest level has gone past its unlock number; being
        // equal is not enough.
        if (tables().dailyTaskData.at(id).unlockNum < m_curGqNuM) pool.push_back(id);
    }
    for (int drawn = 0; drawn < dailyTaskSlots / 2; ++drawn) {
        const int pick = engine().random.range(0, int(pool.size()));
        // The leading :: is needed because inside the class the plain name means the map of tasks.
        // `at` throws if the pool has run out.
        dailyTask.emplace(int(dailyTask.size()), ::dailyTask{.id = pool.at(pick)});
        // Taking the drawn id out keeps the same task from filling two slots.
        pool.erase(pool.begin() + pick);
    }
}

Reward PlayerManager::signInReward(int day) {
    static constexpr std::array<Reward, signInDays> rewards = {{{DAOJU_COIN, 500},
                                                                {DAOJU_COIN, 1000},
                                                                {DAOJU_ADDMAN, 1},
                                                                {DAOJU_QUANBUHUIFU, 1},
                                                                {DAOJU_BUHU, 1},
                                                                {DAOJU_KUAISHU, 1},
                                                                {DAOJU_XIAOFEI, 1}}};
    // Days count from 1, so day 1 reads entry 0, and day 0 throws.
    return rewards.at(day - 1);
}

void PlayerManager::getDailyReward(bool isDouble, bool isAddDay) {
    saveFile();
    // After a claim the calendar already stands on the next day, so a second claim steps back
    // first. After day 3 it goes from 4 to 3, pays and returns to 4; after day 7 it goes from 1 to
    // 0, which becomes 7, and ends on 1 again.
    if (!isAddDay && --m_curDailyRewDay <= 0) m_curDailyRewDay = signInDays;
    const Reward reward = signInReward(m_curDailyRewDay);
    grant(reward.kind, reward.amount * (isDouble ? 2 : 1));
    m_curDailyRewDay = m_curDailyRewDay % signInDays + 1;
    // A second claim leaves the date and the claimed flag as the first one set them.
    if (!isAddDay) return;
    m_lastGetDailyRewTime = platform::now();
    platform::services().stored.setText("m_lastGetDailyRewTime", m_lastGetDailyRewTime.text());
    m_isGetDailyReward = true;
}

void PlayerManager::getDailyData() {
    if (isAnotherDay(m_lastGetDailyRewTime, platform::now())) m_isGetDailyReward = false;
    // The pair is drawn once and then kept. The two ranges do not overlap, so the boosters differ.
    if (m_dailyRewardDj.empty()) m_dailyRewardDj = {engine().random.range(0, 4), engine().random.range(5, 7)};
}

void PlayerManager::initWatchAdTimes() {
    m_watchInterstitialTimes = m_watchVideodTimes = m_clickInterstitialTimes = m_clickVedioTimes = 0;
}

void PlayerManager::initWatchAdTen() {
    m_watchInterstitialTen = m_watchVideodTen = m_clickInterstitialTen = m_clickVedioTen = 0;
}

void PlayerManager::checkWatchAdState() {
    // The counts may be as large as INT_MAX, and a plain sum of two could overflow. Six videos and
    // four interstitials with five clicks are enough to trip this rule.
    const bool clicksTooOften = saturatingAdd(m_watchVideodTen, m_watchInterstitialTen) >= 10 &&
                                saturatingAdd(m_clickVedioTen, m_clickInterstitialTen) >= 5;
    const bool neverClicks = saturatingAdd(m_watchVideodTimes, m_watchInterstitialTimes) >= 50 &&
                             saturatingAdd(m_clickVedioTimes, m_clickInterstitialTimes) == 0;
    if (!clicksTooOften && !neverClicks) return;
    m_watchAdState = false;
    m_lastFobidAdTime = platform::now();
    saveFile();
    // Only the counters of the rule that tripped start again; the other set goes on counting.
    if (clicksTooOften) initWatchAdTen();
    if (neverClicks) initWatchAdTimes();
}
