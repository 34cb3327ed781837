/*
 * Turns a profile into the bytes of a save and back with one field-by-field walk, so that both
 * directions keep the same order. Loading empties the lists, runs the walk, adds entries the
 * tables call for, checks the result, and only then fills in absent blocks and starts a new day.
 * The cloud form is the same bytes behind a length, and is read over the local profile instead of
 * a fresh one.
 */
#include "framework/profile/save_format.hpp"

namespace {

/// The optional blocks behind the main record, in the order in which versions of the game added them.
enum Block { events, unlocks, dailyAllowances, specialLevels, fourthRestaurant, adverts, blockCount };

/// The layout of the save file. Run over a SaveWriter it writes the profile, and over a SaveReader it reads it into
/// one whose lists are empty.
template <class Stream>
class SaveLayout {
public:
    SaveLayout(Stream& stream, SavedProfile& profile) : io(stream), p(profile) {}

    /// Returns how many of the optional blocks were there.
    int transfer(DateTime& writtenAt) {
        // The order of the fields is the file format itself: moving, adding or removing one in the
        // main record makes existing files unreadable. New fields can only go into a further block
        // at the end.
        io(writtenAt, p.m_curMoney, p.m_curRmb, p.m_power, p.m_mainGqNum, p.m_curGqNuM, p.m_NextGqNum);
        signInAndClocks();
        restaurantsAndUpgrades();
        progress();
        tasksAndCostumes();
        cardAndPrompts();
        // The result doubles as the index of the first block that was absent. A file that ends
        // after the unlocks gives 2, which is dailyAllowances. A writer always reports a block, so
        // it gets through all of them.
        int blocks = 0;
        while (blocks < blockCount && io.hasBlock()) block(Block(blocks++));
        return blocks;
    }

private:
    void signInAndClocks() {
        io(p.m_isGetDailyReward, p.m_curDailyRewDay, p.m_lastGetDailyRewTime);
        // These two go without a count, so the elements must exist before they are referred to; a
        // new player's list is empty.
        p.m_dailyRewardDj.resize(2);
        io(p.m_dailyRewardDj[0], p.m_dailyRewardDj[1]);
        for (std::string& anchor : counted(p.m_lastTime)) io(anchor);
        io(p.m_lastPowerTime);
    }

    void restaurantsAndUpgrades() {
        // One count serves all three maps. When writing it is restaurantCount; when reading it is
        // whatever the file says, which is smaller in a save from before the fourth restaurant.
        const int restaurants = io.count(restaurantCount);
        for (auto* values : {&p.m_cantingCustomer, &p.m_cantingMoney, &p.m_cantingLevel}) {
            keyed(*values, 1, restaurants);
        }
        keyed(p.m_foodLev, 0, io.count(p.m_curFoodNum));
        keyed(p.m_DeviceLev, 0, io.count(p.m_curDeviceNum));
        keyed(p.m_daojuNum, 0, io.count(p.m_djNum));
    }

    void progress() {
        int position = 0;
        for (gqIndex& level : counted(p.m_gq)) {
            // The id is not in the file: it is the position in the list, and is set again here.
            level.id = position++;
            io(level.one, level.two, level.three);
        }
        // The map is walked by key from 0 to count − 1, so the achievement ids must run from 0
        // without a gap, although each record stores its id as well.
        for (int key = 0, count = io.count(p.m_achieveList.size()); key < count; ++key) {
            achIsTar& record = p.m_achieveList[key];
            io(record.id, record.curVal, record.isTarget[0], record.isTarget[1], record.isTarget[2]);
        }
        keyed(p.m_cantingLockStar, 1, io.count(restaurantCount));
    }

    void tasksAndCostumes() {
        io(p.m_curDailyTaskTime);
        for (int slot = 0; slot < p.dailyTaskSlots; ++slot) {
            dailyTask& task = p.dailyTask[slot];
            io(task.id, task.target, task.isGet);
        }
        // A vector<bool> hands out proxies, not bool references, so each flag passes through a
        // real bool. When writing, the last assignment just puts the same value back.
        for (auto&& bit : counted(p.m_clothData)) {
            bool owned = bit;
            io(owned);
            bit = owned;
        }
        io(p.isGetDailyTaskReward, p.m_equipCloth);
    }

    void cardAndPrompts() {
        io(p.isVip, p.m_becomeVip, p.m_getVipRewDay, p.m_shengVipDay, p.m_vipMainDay);
        for (teachItem& step : counted(p.m_teachStep)) io(step.id, step.isFinsh);
        io(p.isgetNewlibao, p.m_IsPingLunDay, p.m_watchLastTime, p.m_watchGqNum);
        io(p.isPingLun, p.isChongqian, p.lisShowQiandao);
    }

    void block(Block which) {
        switch (which) {
            case events:
                io(p.m_isGetActive, p.m_hasGetActiveVal, p.m_newAtciveVal, p.m_starActiveTime, p.isFristRorate);
                return io(p.m_onLineRewardNum, p.m_curOnlineTime, p.m_choujiangNum, p.m_choujiangTime);
            case unlocks: return io(p.isUnlockTwo, p.isUnlockThr, p.m_isShared);
            case dailyAllowances: return io(p.m_RotateNum, p.m_getDoubRewardNum);
            case specialLevels:
                return byId(p.m_specialGq, [&](int id, gqIndex& level) {
                    level.id = id;
                    io(level.one, level.two, level.three);
                });
            case fourthRestaurant: return io(p.isUnlockFour);
            default: return advertBlock();
        }
    }

    void advertBlock() {
        byId(p.m_achieveAdDic, [&](int, std::array<bool, 3>& tiers) { io(tiers[0], tiers[1], tiers[2]); });
        io(p.m_playerWatchAdForCoinTimes, p.m_lastWatchAdCoinTime, p.m_lastWatchAdRmbTime);
        io(p.m_watchInterstitialTimes, p.m_watchVideodTimes, p.m_clickInterstitialTimes, p.m_clickVedioTimes);
        io(p.m_lastFobidAdTime, p.m_watchAdState);
        io(p.m_watchInterstitialTen, p.m_watchVideodTen, p.m_clickInterstitialTen, p.m_clickVedioTen);
    }

    /// The length of a list, which is then ready for its elements.
    template <class List>
    List& counted(List& list) {
        // A writer returns the size it was given, so the resize changes nothing. A reader ignores
        // that size and returns the stored one, after checking it against the bytes left, so a
        // corrupt count cannot ask for a huge list.
        list.resize(io.count(list.size()));
        return list;
    }

    /// The values under consecutive keys.
    void keyed(std::map<int, int>& values, int firstKey, int count) {
        // Indexing creates an absent key with the value 0, which is how reading fills an empty
        // map. It also means that writing can add entries to the profile.
        for (int key = firstKey; key < firstKey + count; ++key) io(values[key]);
    }

    /// A count, then each record behind its id.
    template <class Record, class Fields>
    void byId(std::map<int, Record>& records, Fields fields) {
        // Map keys are const and cannot be read into, so the records pass through a vector of
        // pairs. When reading, the map starts empty and counted() makes the room; when writing,
        // the same records are put back afterwards.
        std::vector<std::pair<int, Record>> entries(records.begin(), records.end());
        records.clear();
        for (auto& [id, record] : counted(entries)) {
            io(id);
            fields(id, record);
            if (!records.emplace(id, record).second) throw SaveError("an id occurs twice");
        }
    }

    Stream& io;
    SavedProfile& p;
};

// Single values are left alone, as the main record overwrites its own and the rest may have to
// survive a missing block. Without the clearing, entries of the base profile would remain beside
// those of the file, and the size of m_cantingLevel would no longer tell how many restaurants the
// save knew.
void clearLists(SavedProfile& p) {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(p.m_cantingCustomer, p.m_cantingMoney, p.m_cantingLevel, p.m_cantingLockStar, p.m_lastTime, p.m_foodLev,
          p.m_DeviceLev, p.m_daojuNum, p.m_gq, p.m_specialGq, p.m_achieveList, p.m_achieveAdDic, p.dailyTask,
          p.m_clothData, p.m_teachStep);
}

void resetWheelAndOnlineRewards(SavedProfile& p, DateTime now) {
    p.m_onLineRewardNum = p.m_choujiangNum = 0;
    p.m_curOnlineTime = 0;
    p.m_choujiangTime = now;
}

void resetAllowances(SavedProfile& p) {
    p.m_RotateNum = p.spinsPerDay;
    p.m_getDoubRewardNum = p.m_getDoubRewardMax;
}

// Since `blocks` is the index of the first absent block, `blocks <= x` means that x was not in the
// file. With 2 blocks read, events and unlocks keep their stored values, while the allowances and
// the fourth restaurant are set here. Special levels get their entries from addMissingEntries(),
// and the single values of the advert block stay as in the base.
void defaultMissingBlocks(SavedProfile& p, int blocks, DateTime now) {
    if (blocks <= events) {
        constexpr int firstVeteranLevel = 5;
        p.m_isGetActive = p.m_curGqNuM < firstVeteranLevel;
        p.m_newAtciveVal = p.m_hasGetActiveVal = 0;
        p.m_starActiveTime = now;
        p.isFristRorate = false;
        resetWheelAndOnlineRewards(p, now);
    }
    if (blocks <= unlocks) {
        // A restaurant counts as opened if the first stage of its first level is no longer locked.
        // The |= keeps a flag that the base profile already had. The indexing relies on
        // addMissingEntries() having filled m_gq.
        p.isUnlockTwo |= p.m_gq[firstLevelOf(RESTAURANT_TYPE_NIUPAI)].one != stageLocked;
        p.isUnlockThr |= p.m_gq[firstLevelOf(RESTAURANT_TYPE_HAIXIAN)].one != stageLocked;
        p.m_isShared = false;
    }
    if (blocks <= dailyAllowances) resetAllowances(p);
    if (blocks <= fourthRestaurant) p.isUnlockFour = false;
}

/// Lets a player who had reached the end of the three-restaurant game go on into the sushi bar.
void continueIntoFourthRestaurant(SavedProfile& p) {
    constexpr int first = firstLevelOf(RESTAURANT_TYPE_SHOUSI);
    // This is the last level before the sushi bar. If its first stage is merely open, only the
    // current level number moves on; if it is cleared, the first stage of the new restaurant opens
    // too.
    const int before = p.m_gq[first - 1].one;
    if (before != stageLocked) p.m_curGqNuM = first;
    if (before == stageCleared) p.m_gq[first].one = stageOpen;
}

void startNewDay(SavedProfile& p, DateTime now) {
    p.m_watchGqNum = p.m_playerWatchAdForCoinTimes = 0;
    p.m_IsPingLunDay = p.lisShowQiandao = false;
    resetWheelAndOnlineRewards(p, now);
    resetAllowances(p);
    // Marks the counters as belonging to today; otherwise each further load on this day would
    // reset them again.
    p.m_watchLastTime = now;
}

/// Reads over `base`, whose values stay where a missing block has no default.
LoadedSave readOver(SavedProfile base, std::string_view bytes, const Tables& tables, DateTime now) {
    LoadedSave save{std::move(base)};
    SavedProfile& p = save.profile;
    clearLists(p);
    SaveReader reader(bytes);
    const int blocks = SaveLayout(reader, p).transfer(save.writtenAt);

    // Has to be taken before the next call, which fills the map up to restaurantCount and so hides
    // the difference.
    const bool hadThreeRestaurants = p.m_cantingLevel.size() < restaurantCount;
    // Adding comes before checking so that an older, shorter save is judged at its full size, and
    // before the defaults because those index into m_gq.
    p.addMissingEntries(tables, now);
    checkProfile(p, tables);
    defaultMissingBlocks(p, blocks, now);
    if (hadThreeRestaurants) continueIntoFourthRestaurant(p);
    if (isAnotherDay(p.m_watchLastTime, now)) startNewDay(p, now);
    return save;
}

}  // namespace

// The profile is taken by value because the layout works on a mutable one and may add map entries
// or reset ids while writing.
std::string writeSave(SavedProfile profile, DateTime now) {
    SaveWriter writer;
    SaveLayout(writer, profile).transfer(now);
    return writer.bytes();
}

LoadedSave readSave(std::string_view bytes, const Tables& tables, DateTime now) {
    LoadedSave save = readOver({}, bytes, tables, now);
    // Adverts are allowed again once strictly more than a day has passed since they were
    // forbidden. A cloud copy does not go through this step.
    if (now.secondsSince(save.profile.m_lastFobidAdTime) > DateTime::secondsPerDay) save.profile.m_watchAdState = true;
    return save;
}

std::string cloudBody(const std::string& saveBytes) {
    SaveWriter writer;
    // The length takes eight bytes, so a save of 300 bytes makes a body of 308.
    writer(std::int64_t(saveBytes.size()));
    return writer.bytes() + saveBytes;
}

LoadedSave readCloudCopy(std::string_view body, const SavedProfile& local, const Tables& tables, DateTime now) {
    // The limit applies to the whole body, the length in front included.
    if (body.size() > maxSaveBytes)
        throw SaveError("the copy holds more than " + std::to_string(maxSaveBytes) + " bytes");
    SaveReader reader(body);
    std::int64_t length = 0;
    reader(length);
    // Both sides are signed, so a negative length is refused here as well, as are a body that was
    // cut short and one with bytes to spare.
    if (length != std::ssize(reader.rest())) throw SaveError("the length does not match the data");
    LoadedSave save = readOver(local, reader.rest(), tables, now);
    // The video bonuses taken are those of the local profile, whatever the copy says, so applying
    // a copy does not make them available again.
    save.profile.m_achieveAdDic = local.m_achieveAdDic;
    return save;
}
