/*
 * Counts the card in calendar days from the purchase, which is day 1, and keeps the result in the
 * profile. collect moves the last collected day up to today, which empties what daysWaiting
 * counts.
 */
#include "shop/weekly_card.hpp"

#include <algorithm>

#include "framework/profile/player_manager.hpp"

std::vector<Reward> WeeklyCard::pay(int days) {
    return {{DAOJU_RMB, saturatingAdd(0, days * 200LL)}, {DAOJU_COIN, saturatingAdd(0, days * 1000LL)}};
}

void WeeklyCard::start() {
    profile_.isVip = true;
    profile_.m_becomeVip = now_;
    profile_.m_vipMainDay = daysPerPurchase;
    profile_.m_getVipRewDay = 1;
    profile_.m_shengVipDay = daysPerPurchase - 1;
}

void WeeklyCard::extend() {
    profile_.m_vipMainDay = saturatingAdd(profile_.m_vipMainDay, daysPerPurchase);
    profile_.m_shengVipDay = saturatingAdd(profile_.m_shengVipDay, daysPerPurchase);
}

void WeeklyCard::endIfSpent() {
    if (today() > profile_.m_vipMainDay && daysWaiting() == 0) profile_.isVip = false;
}

int WeeklyCard::collect() {
    const int days = daysWaiting();
    if (days == 0) return 0;
    profile_.m_getVipRewDay = today();
    profile_.m_shengVipDay = profile_.m_vipMainDay - today();
    endIfSpent();
    return days;
}

int WeeklyCard::daysWaiting() const {
    if (!profile_.isVip) return 0;
    // Bought on day 1 and opened on day 4, the card has min(4, 7) - 1 = 3 days waiting; on day 10
    // it has 7 - 1 = 6. 0LL widens the subtraction so that it cannot overflow.
    return saturatingAdd(0, 0LL + std::min(today(), profile_.m_vipMainDay) - profile_.m_getVipRewDay);
}

int WeeklyCard::daysShown() const {
    return saturatingAdd(0, 0LL + profile_.m_vipMainDay - today()) + (daysWaiting() > 0);
}

int WeeklyCard::today() const {
    return now_.calendarDaysSince(profile_.m_becomeVip) + 1;
}
