/*
 * Builds a profile and the bytes of its save file in one pass. The helpers fixed(), flag() and
 * date() append a value to the bytes and return it for the profile field, so the order of the
 * statements is the layout of the file. The main record comes first, then the optional blocks,
 * with the end of each noted in the boundaries. The game's tables must be loaded before a sample
 * is made, as one block follows their special levels.
 */
#include "framework/sample_save.hpp"

#include "framework/data/game_data.hpp"

SampleSave::SampleSave(int flagBit, int restaurants) : m_flagBit(flagBit) {
    mainRecord(restaurants);
    boundaries.push_back(bytes.size());
    optionalBlocks();
}

void SampleSave::mainRecord(int restaurants) {
    SavedProfile& p = profile;
    const bool isOld = restaurants == 3;
    date(now);
    p.m_curMoney = number(), p.m_curRmb = number(), p.m_power = fixed(12);
    p.m_mainGqNum = fixed(133), p.m_curGqNuM = fixed(47), p.m_NextGqNum = fixed(41);
    p.m_isGetDailyReward = flag(), p.m_curDailyRewDay = fixed(6), p.m_lastGetDailyRewTime = date();
    // Values in braces are evaluated from left to right, so their bytes come in that order.
    // Arguments in parentheses would give no such promise.
    p.m_dailyRewardDj = {fixed(2), fixed(5)};
    for (int i = 0, n = fixed(restaurants); i < n; ++i) p.m_lastTime.push_back(date().text());
    p.m_lastPowerTime = date();

    // This one count stands before all three lists that follow.
    fixed(restaurants);
    for (int r = 1; r <= restaurants; ++r) p.m_cantingCustomer[r] = number();
    for (int r = 1; r <= restaurants; ++r) p.m_cantingMoney[r] = number();
    for (int r = 1; r <= restaurants; ++r) p.m_cantingLevel[r] = within(1, 2);
    for (int i = 0, n = fixed(isOld ? 27 : 37); i < n; ++i) p.m_foodLev[i] = within(1, 3);
    for (int i = 0, n = fixed(isOld ? 12 : 16); i < n; ++i) p.m_DeviceLev[i] = within(1, 3);
    for (int i = 0, n = fixed(7); i < n; ++i) p.m_daojuNum[i] = number();
    for (int i = 0, n = fixed(restaurants * 20); i < n; ++i) {
        // The three values run through -1, 0 and 1 like digits of base 3, so 27 rows hold every
        // combination. With flag bit 0, row 5 gets 1, 0 and -1.
        p.m_gq.push_back({i, fixed((i + m_flagBit) % 3 - 1), fixed(i / 3 % 3 - 1), fixed(i / 9 % 3 - 1)});
    }
    for (int i = 0, n = fixed(isOld ? 42 : 49); i < n; ++i) {
        p.m_achieveList[i] = {fixed(i), number(), {flag(), flag(), flag()}};
    }
    for (int r = 1, n = fixed(restaurants); r <= n; ++r) p.m_cantingLockStar[r] = number();

    p.m_curDailyTaskTime = date();
    for (int slot = 0; slot < 4; ++slot) p.dailyTask[slot] = {fixed(3 + slot * 12), number(), flag()};
    for (int i = 0, n = fixed(isOld ? 7 : 12); i < n; ++i) p.m_clothData.push_back(flag());
    p.isGetDailyTaskReward = flag(), p.m_equipCloth = fixed(4);
    p.isVip = flag(), p.m_becomeVip = date(DateTime());
    p.m_getVipRewDay = number(), p.m_shengVipDay = number(), p.m_vipMainDay = number();
    for (int i = 0, n = fixed(isOld ? 24 : 26); i < n; ++i) p.m_teachStep.push_back({fixed(i), flag()});
    p.isgetNewlibao = flag(), p.m_IsPingLunDay = flag(), p.m_watchLastTime = date(), p.m_watchGqNum = number();
    p.isPingLun = flag(), p.isChongqian = flag(), p.lisShowQiandao = flag();
}

void SampleSave::optionalBlocks() {
    SavedProfile& p = profile;
    const auto endBlock = [this] { boundaries.push_back(bytes.size()); };
    p.m_isGetActive = flag(), p.m_hasGetActiveVal = number(), p.m_newAtciveVal = number(), p.m_starActiveTime = date();
    // The file holds the play time as a whole number, though the profile keeps a float.
    p.isFristRorate = flag(), p.m_onLineRewardNum = fixed(3), p.m_curOnlineTime = float(fixed(217));
    p.m_choujiangNum = fixed(2), p.m_choujiangTime = date();
    endBlock();
    p.isUnlockTwo = flag(), p.isUnlockThr = flag(), p.m_isShared = flag();
    endBlock();
    p.m_RotateNum = fixed(4), p.m_getDoubRewardNum = fixed(7);
    endBlock();
    fixed(int(tables().SpeciallevelData.size()));
    for (const auto& [id, row] : tables().SpeciallevelData)
        p.m_specialGq[id] = {fixed(id), fixed(0), fixed(1), fixed(-1)};
    endBlock();
    p.isUnlockFour = flag();
    endBlock();
    // There are 49 entries here even in the older layout, whose main record has 42 achievements.
    for (int i = 0, n = fixed(49); i < n; ++i) {
        fixed(i);
        p.m_achieveAdDic[i] = {flag(), flag(), flag()};
    }
    p.m_playerWatchAdForCoinTimes = number(), p.m_lastWatchAdCoinTime = date(), p.m_lastWatchAdRmbTime = date();
    p.m_watchInterstitialTimes = number(), p.m_watchVideodTimes = number();
    p.m_clickInterstitialTimes = number(), p.m_clickVedioTimes = number();
    p.m_lastFobidAdTime = date(), p.m_watchAdState = flag();
    p.m_watchInterstitialTen = number(), p.m_watchVideodTen = number();
    p.m_clickInterstitialTen = number(), p.m_clickVedioTen = number();
    endBlock();
}

int SampleSave::fixed(int value) {
    // Four bytes, lowest first: 133 becomes 85 00 00 00 in hexadecimal, and -1 becomes four times
    // FF.
    bytes += {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return value;
}

bool SampleSave::flag() {
    // The counter goes up before it is shifted, so the first flag has n = 1. Bit 0 gives true,
    // false, true; bit 1 gives false, true, true.
    const bool value = ++m_flags >> m_flagBit & 1;
    bytes += char(value);
    return value;
}

DateTime SampleSave::date(DateTime value) {
    // The byte in front is the length, 19, so the text of a date must have exactly 19 characters.
    bytes += '\x13' + value.text();
    return value;
}
