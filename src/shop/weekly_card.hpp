#pragma once

#include <vector>

#include "framework/profile/reward.hpp"
#include "platform/date_time.hpp"

struct SavedProfile;

/// The player's weekly card (zhouka) as it stands at one moment. Days that were not collected add up.
class WeeklyCard {
public:
    static constexpr int daysPerPurchase = 7;

    WeeklyCard(SavedProfile& profile, DateTime now) : profile_(profile), now_(now) {}

    static std::vector<Reward> pay(int days);

    /// Begins a card whose first day counts as collected.
    void start();
    void extend();
    /// Ends a card that has run out with nothing left to collect.
    void endIfSpent();
    /// Marks the waiting days as collected and returns how many they were.
    int collect();

    int daysWaiting() const;
    /// The days after today, and one more while a reward is waiting.
    int daysShown() const;

private:
    /// 1 on the date of the purchase.
    int today() const;

    SavedProfile& profile_;
    DateTime now_;
};
