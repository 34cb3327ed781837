#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/component.hpp"
#include "framework/profile/reward.hpp"
#include "framework/profile/save_store.hpp"
#include "framework/profile/saved_profile.hpp"

/// The player's profile: what is saved, what lasts only for this run, and the rules that work on both.
class PlayerManager : public Component, public SavedProfile {
public:
    static inline Ref<PlayerManager> instance;
    static PlayerManager& _instance() { return *instance; }

    PlayerManager();

    // Not saved.
    std::string m_SavePath;
    int m_maxPower = fullEnergy;
    int m_powerRefreTime = 2;  // minutes for a point of energy
    int m_tqGqNum = 2;         // stage results since the last gift-pack offer
    bool isUseDj0 = false;     // boosters picked for the next stage
    bool isUseDj1 = false;
    bool isUseDj2 = false;
    std::map<int, bool> m_isUseDaoju;  // boosters active in this stage, by daojuType 0 to 2

    // The save file.

    /// Loads the save or makes a new player. Only the first call of a run that can read the save does anything; one
    /// that cannot stops the game, and nothing is saved.
    void loadFile();
    /// A failure is logged, leaves the old file whole and is told to the player, unless the last save failed too. One
    /// as the game ends is always told, after the game has gone.
    void saveFile();
    void InitData();
    /// Applies a cloud copy unless it is behind this profile. Throws SaveError, and then nothing has changed.
    void loadFileFromOnline(std::string_view body);

    // Coins, diamonds and boosters. A kind is a daojuType; counts neither overflow nor fall below zero.

    int owned(int kind) const;
    void grant(int kind, int amount);
    /// Takes the amount only if the player has all of it.
    bool spend(int kind, int amount);
    void addCoins(int amount) { grant(DAOJU_COIN, amount); }
    void addDiamonds(int amount) { grant(DAOJU_RMB, amount); }

    /// The pick flag of booster 0, 1 or 2.
    bool& boosterPick(int kind) { return kind == 0 ? isUseDj0 : kind == 1 ? isUseDj1 : isUseDj2; }
    void clearBoosterPicks() { isUseDj0 = isUseDj1 = isUseDj2 = false; }
    bool isBoosterActive(int kind) const { return m_isUseDaoju.contains(kind) && m_isUseDaoju.at(kind); }
    /// At a scene change: spends the picked boosters and makes them the only active ones.
    void resetDaoJuUse();
    /// When the pause panel closes: spends and activates those that were picked in it.
    void reestDaoJuOnPlay();

    // Energy.

    void refreshPower();
    /// "MM:SS" to the next point; empty when energy is full.
    std::string getPowerAddTime() const;
    /// Whole seconds to the next point, which may be more than a step after the clock was put back; 0 when energy is
    /// full.
    float getPowerTimeInt() const;

    // Progress. Reports never save.

    /// Adds to an achieveTarget.
    void getAchieve(int target, int amount);
    /// Adds to a dailyTarget, if it is one of today's.
    void getDailyTask(int target, int amount);
    /// Whether the task of a slot is done and its reward not yet taken.
    bool isTaskClaimable(int slot) const;
    /// Whether the first unclaimed tier of an achievement has been reached.
    bool isAchievementClaimable(int id) const;
    /// Draws four tasks on a new day.
    void refreshDailyTask();

    /// The idle income that restaurant 1 to 4 would pay now.
    int getTimeMoneyRes(int restaurant) const;
    void getTimeMoney(int restaurant);

    /// What a day of the sign-in calendar gives.
    static Reward signInReward(int day);
    /// Grants today's sign-in reward, or without `isAddDay` the one just claimed a second time.
    void getDailyReward(bool isDouble, bool isAddDay);
    /// Makes the sign-in reward claimable again on a new day.
    void getDailyData();

    // The advert guard, which nothing feeds or obeys.

    void initWatchAdTimes();
    void initWatchAdTen();
    void checkWatchAdState();

    // Lookups.

    const clothProp& wornCostume() const;
    /// Owning the Christmas costume makes stages free, worn or not.
    bool hasUnlimitedEnergy() const { return m_clothData.at(CLOTHTYPR_SHENGDAOFU); }
    bool isRestaurantOpen(int restaurant) const;
    bool isStepFinished(int tutorialStep) const;

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    /// The game is saved whenever the player may be about to leave it: when the window is hidden or loses focus.
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

private:
    /// Says that the save was not there as the last run left it, and what the game did instead.
    void reportDamage(SaveStore::Outcome outcome) const;
    void reportSaveFailure(const std::runtime_error& error);
    void spendPickedBooster(int kind);
    void drawTasks(int firstId, int endId);
    float powerStep() const { return m_powerRefreTime * 60.f; }

    /// Until then there is nothing worth saving, and a save would wipe out the player's file.
    bool m_loaded = false;
    bool m_saveFailing = false;  // the last save of this run failed, and the player has been told
    bool m_ending = false;       // the game is closing, and can show nothing more
};

inline PlayerManager& profile() {
    return PlayerManager::_instance();
}

/// The sum, held between 0 and the largest int.
int saturatingAdd(int count, long long amount);
