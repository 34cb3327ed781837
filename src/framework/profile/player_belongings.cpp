// What the player owns and how it grows: currencies, boosters, energy and idle income.

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "platform/services.hpp"

namespace {

/// A point that is due this many seconds ahead means that the clock has been put back.
constexpr double impossibleLead = 4 * 60;
constexpr int firstIdleLevel = 2;

/// What a restaurant has earned since its income was last collected.
struct IdleIncome {
    // With 50 coins a minute, 30 minutes and a cap of 1000, `earned` is 1500 and `paid` is 1000.
    int coinsPerMinute = 0;
    long long minutes = 0;
    int cap = 0;

    // The product is a long long, so a long absence is clamped to the int range instead of
    // overflowing.
    int earned() const { return saturatingAdd(0, coinsPerMinute * minutes); }
    int paid() const { return std::min(earned(), cap); }
};

std::optional<IdleIncome> idleIncomeOf(const SavedProfile& player, int restaurant) {
    const int level = player.m_cantingLevel.at(restaurant);
    // A restaurant at level 1 has no idle income.
    if (level < firstIdleLevel) return std::nullopt;
    const chengJianData& ladder = tables().chengjianData.at(restaurant);
    const DateTime now = platform::now();
    // Restaurants count from 1 and this list from 0. A date that does not parse stands for now,
    // which gives zero minutes.
    const DateTime since = DateTime::parse(player.m_lastTime.at(restaurant - 1)).value_or(now);
    return IdleIncome{.coinsPerMinute = ladder.m_moneySpeed.at(level - 1),
                      .minutes = static_cast<long long>(std::abs(now.secondsSince(since)) / 60),
                      .cap = ladder.m_maxMoney.at(level - 1)};
}

}  // namespace

int saturatingAdd(int count, long long amount) {
    // The sum is made in long long before it is clamped: 3 and -5 give 0, and INT_MAX and 1 stay
    // INT_MAX.
    return int(std::clamp<long long>(count + amount, 0, INT_MAX));
}

int PlayerManager::owned(int kind) const {
    if (isBooster(kind)) return m_daojuNum.at(kind);
    // A kind that is neither a booster, coins nor diamonds counts as 0, and `grant` leaves it
    // alone.
    return kind == DAOJU_COIN ? m_curMoney : kind == DAOJU_RMB ? m_curRmb : 0;
}

void PlayerManager::grant(int kind, int amount) {
    const int total = saturatingAdd(owned(kind), amount);
    if (isBooster(kind)) m_daojuNum[kind] = total;
    if (kind == DAOJU_COIN) m_curMoney = total;
    if (kind == DAOJU_RMB) m_curRmb = total;
}

bool PlayerManager::spend(int kind, int amount) {
    if (owned(kind) < amount) return false;
    // A negative grant takes the amount away; the test above ensures that the clamp at zero cannot
    // swallow part of the price.
    grant(kind, -amount);
    return true;
}

void PlayerManager::spendPickedBooster(int kind) {
    analytics().daojuUse(djName::chinese[kind]);
    grant(kind, -1);
    getDailyTask(DAILYTARGET_USEDJ3, 1);
}

void PlayerManager::resetDaoJuUse() {
    for (int kind = 0; kind < preLevelBoosterCount; ++kind) {
        // Reading the pick also clears it, so the same pick is not charged again at the next scene
        // change.
        m_isUseDaoju[kind] = std::exchange(boosterPick(kind), false);
        if (!isBoosterActive(kind)) continue;
        spendPickedBooster(kind);
        // This relies on the achievement targets of the three boosters following each other in the
        // order of their kinds.
        getAchieve(ACHNOCANTING_USEDJ_3 + kind, 1);
    }
}

void PlayerManager::reestDaoJuOnPlay() {
    for (int kind = 0; kind < preLevelBoosterCount; ++kind) {
        // A booster that is already active in this stage has been paid for and is not charged
        // again.
        if (isBoosterActive(kind)) continue;
        m_isUseDaoju[kind] = std::exchange(boosterPick(kind), false);
        if (isBoosterActive(kind)) spendPickedBooster(kind);
    }
}

void PlayerManager::refreshPower() {
    const DateTime now = platform::now();
    // A lambda, because the next line may move the start of the step and the due time has to
    // follow it.
    const auto due = [this] { return m_lastPowerTime.addSeconds(powerStep()); };
    if (due().secondsSince(now) >= impossibleLead) m_lastPowerTime = now;
    // Each call adds one point at most, so time spent away is made up over several frames.
    if (m_power >= m_maxPower || now <= due()) return;
    if (++m_power == m_maxPower) m_lastPowerTime = now;
    // Moving on by one step, not to now, keeps the time left over. With steps of two minutes, a
    // start at 10:00 and a clock at 10:05, two calls add two points and leave the start at 10:04.
    m_lastPowerTime = due();
}

float PlayerManager::getPowerTimeInt() const {
    if (m_power >= m_maxPower) return 0;
    double left = m_lastPowerTime.addSeconds(powerStep()).secondsSince(platform::now());
    // A clock put back by less than the lead makes the wait longer than a step, and it is shown as it is.
    if (left >= impossibleLead) left = powerStep();  // the next refresh starts a step from now
    // A point that is overdue but not yet added shows as 0, not as a negative wait.
    return float(std::floor(std::max(left, 0.0)));
}

std::string PlayerManager::getPowerAddTime() const {
    if (m_power >= m_maxPower) return "";
    const int left = int(getPowerTimeInt());
    // 95 seconds give "01:35".
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

int PlayerManager::getTimeMoneyRes(int restaurant) const {
    return idleIncomeOf(*this, restaurant).value_or(IdleIncome()).paid();
}

void PlayerManager::getTimeMoney(int restaurant) {
    static constexpr achieveTarget achievements[] = {ACHNOCANTING_ONE_GETJINBI, ACHNOCANTING_TWO_GETJINBI,
                                                     ACHNOCANTING_THREE_GETJINBI, ACHNOCANTING_FOUR_SHOUHUOJINBI};
    // The income has to be worked out before the date below is moved, or there would be no minutes
    // left to pay.
    const std::optional<IdleIncome> income = idleIncomeOf(*this, restaurant);
    if (!income) return;
    // Counting restarts from now, so a started minute is lost: after 90 seconds one minute is paid
    // and 30 seconds are dropped.
    m_lastTime[restaurant - 1] = platform::now().text();
    logError("获得金币：{}:{}", income->coinsPerMinute, income->minutes);
    addCoins(income->paid());
    // The achievement counts what was earned, including the part above the cap that is not paid
    // out.
    getAchieve(achievements[restaurant - 1], income->earned());
}
