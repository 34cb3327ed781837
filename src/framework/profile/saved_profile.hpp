#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/data/constants.hpp"
#include "framework/data/records.hpp"
#include "platform/date_time.hpp"

struct Tables;

/// Everything that the save file holds about a player.
struct SavedProfile {
    static constexpr int m_curFoodNum = FOODTYPE_MAX;
    static constexpr int m_curDeviceNum = DEVICE_DOUFUTANGJINum + 1;
    static constexpr int m_djNum = boosterCount;
    static constexpr int m_getDoubRewardMax = 10;
    static constexpr int dailyTaskSlots = 4;
    static constexpr int signInDays = 7;
    static constexpr int spinsPerDay = 5;
    static constexpr int onlineRewardsPerDay = 5;
    static constexpr int fullEnergy = 50;  // nothing gives more

    int m_curMoney = 500;      // coins
    int m_curRmb = 0;          // diamonds
    int m_power = 50;          // energy
    DateTime m_lastPowerTime;  // the next point of energy is due one step after it

    // Progress through the levels (gq, guanqia).
    std::vector<gqIndex> m_gq;           // by main level
    std::map<int, gqIndex> m_specialGq;  // by the special level's id
    int m_mainGqNum = 0;                 // stages cleared
    int m_curGqNuM = 0;                  // the highest unlocked level
    int m_NextGqNum = 1;                 // the next level, counted from 1
    bool isUnlockTwo = false;            // the restaurant has been opened on the map
    bool isUnlockThr = false;
    bool isUnlockFour = false;

    // By restaurant (canting), 1 to 4.
    std::map<int, int> m_cantingLevel;
    std::map<int, int> m_cantingLockStar;  // stars earned
    std::map<int, int> m_cantingMoney;     // coins earned
    std::map<int, int> m_cantingCustomer;  // customers served
    std::vector<std::string> m_lastTime;   // by restaurant − 1: since when idle income counts, as DateTime::text()

    std::map<int, int> m_foodLev;    // by shicaiType
    std::map<int, int> m_DeviceLev;  // by DeviceType
    std::map<int, int> m_daojuNum;   // boosters owned, by daojuType

    std::vector<bool> m_clothData;  // costumes owned
    int m_equipCloth = 0;
    std::vector<teachItem> m_teachStep;

    std::map<int, achIsTar> m_achieveList;
    std::map<int, std::array<bool, 3>> m_achieveAdDic;  // by tier: the video bonus has been taken
    std::map<int, ::dailyTask> dailyTask;               // by slot
    DateTime m_curDailyTaskTime;                        // the last draw
    bool isGetDailyTaskReward = false;                  // today's chest has been claimed

    // The sign-in calendar.
    bool m_isGetDailyReward = false;
    int m_curDailyRewDay = 1;  // the day to claim next
    DateTime m_lastGetDailyRewTime;
    std::vector<int> m_dailyRewardDj;  // two boosters that are drawn but shown nowhere

    // The weekly card.
    bool isVip = false;
    DateTime m_becomeVip;
    int m_getVipRewDay = 0;  // days collected
    int m_shengVipDay = 0;   // days left
    int m_vipMainDay = 0;    // days in all

    // The new-player event.
    bool m_isGetActive = true;
    int m_newAtciveVal = 0;     // points
    int m_hasGetActiveVal = 0;  // rewards claimed, as bits
    DateTime m_starActiveTime;

    // What a new day resets.
    DateTime m_watchLastTime;  // the day these counters belong to
    bool isFristRorate = false;
    int m_onLineRewardNum = 0;
    float m_curOnlineTime = 0;  // seconds of play towards the next online reward
    int m_choujiangNum = 0;     // spins of the lucky wheel (choujiang) claimed
    DateTime m_choujiangTime;
    int m_RotateNum = spinsPerDay;                // spins left
    int m_getDoubRewardNum = m_getDoubRewardMax;  // double-coins videos left
    int m_watchGqNum = 0;                         // free-diamond videos watched
    int m_playerWatchAdForCoinTimes = 0;          // free-coin videos watched
    bool m_IsPingLunDay = false;                  // the rating (pinglun) prompt has been shown
    bool lisShowQiandao = false;                  // the sign-in (qiandao) panel has opened by itself

    DateTime m_lastWatchAdCoinTime;
    DateTime m_lastWatchAdRmbTime;

    // The advert guard: views and clicks in a long window ("Times") and a short one ("Ten").
    int m_watchInterstitialTimes = 0;
    int m_watchVideodTimes = 0;
    int m_clickInterstitialTimes = 0;
    int m_clickVedioTimes = 0;
    int m_watchInterstitialTen = 0;
    int m_watchVideodTen = 0;
    int m_clickInterstitialTen = 0;
    int m_clickVedioTen = 0;
    bool m_watchAdState = true;  // adverts are allowed
    DateTime m_lastFobidAdTime;

    bool isPingLun = false;      // the player went to rate the game
    bool m_isShared = false;     // the share reward has been taken
    bool isChongqian = false;    // the player has paid at least once
    bool isgetNewlibao = false;  // the new chef pack has been bought

    /// A player who has just begun, before the first draw of daily tasks.
    static SavedProfile newPlayer(const Tables& tables, DateTime now);

    /// Gives every restaurant, level, ingredient, achievement and so on that has no entry yet its first value.
    void addMissingEntries(const Tables& tables, DateTime now);
    /// Makes the everyday outfit the only one owned.
    void initClothData();
    /// Gives every achievement that has none yet three video bonuses to take.
    void initAchieveAdData(const Tables& tables);

    bool operator==(const SavedProfile&) const = default;
};

/// Days are told apart by the day of the month alone.
inline bool isAnotherDay(DateTime a, DateTime b) {
    return a.day() != b.day();
}
