// Sign-in, settings, tasks, achievements, the activity centre and gift codes.
#include <fmt/core.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "playtest/commands/gallery/album.hpp"

namespace {

constexpr int someLevel = 8;
// The length of the tier arrays that reach() fills, and the number of rounds in
// showAchievements().
constexpr int tiers = 3;

void showMenuScreens(Album& album) {
    album.launchAt(someLevel);
    profile().m_curDailyRewDay = 3;
    album.openMap();
    album.visit({{"sign-in", {"menu/toggle", "tray/signIn"}},
                 {"sign-in-gift", {"rewardView/reward"}},
                 {"sign-in-again", {"giftWindow/btn_claim"}},
                 {"sign-in-claimed", {"giftWindow/close"}}});
    // Opens the map afresh, because each of these chains begins with menu/toggle and expects the
    // menu to be closed.
    album.openMap();
    album.visit({{"settings", {"menu/toggle", "tray/settings", "settingsPanel/music"}}});
    album.openMap();
    album.visit({{"gift-code", {"menu/toggle", "tray/giftCode"}}});
}

void setTask(int slot, int id, int percent) {
    // Multiplies before it divides, so whole numbers keep the share: a target of 2000 at 60
    // percent gives 1200. The result is rounded down, so 99 percent of a positive target always
    // stays short of it. The last value marks the reward as not yet taken.
    profile().dailyTask[slot] = {id, tables().dailyTaskData.at(id).targetNum * percent / 100, false};
}

/// The first task that is paid in boosters, or else in a currency.
int taskPaying(bool booster) {
    for (const auto& [id, task] : tables().dailyTaskData) {
        if (isBooster(task.rewardType) == booster) return id;
    }
    // Throws, since no id could be returned that setTask() would find in the table.
    throw DriverError("no task pays that way");
}

void showTasks(Album& album) {
    album.launchAt(someLevel);
    // The four slots show one state each: two finished tasks with different kinds of reward, one
    // under way and one not begun.
    setTask(0, taskPaying(true), 100);
    setTask(1, taskPaying(false), 100);
    setTask(2, DAILYTARGET_ONE_GETCOIN2000, 60);
    setTask(3, DAILYTARGET_THR_SELL_LONGXIA, 0);
    album.openMap();
    album.visit({{"list", {"hud/tasks"}},
                 {"booster", {"task0/but"}},
                 {"restaurant-closed", {"tip/confirm", "task3/go"}},
                 {"", {"smallTip/ok"}}});

    // Marks every task as finished and its reward as taken, which is what the chest waits for. The
    // new value is built from the old id before it replaces the entry.
    for (auto& [slot, task] : profile().dailyTask) task = {task.id, tables().dailyTaskData.at(task.id).targetNum, true};
    album.openMap();
    album.visit({{"all-done", {"hud/tasks"}}});
    album.tap({"chestCard/chest"});
    album.picture("chest-prize", 1.6);
    album.film("chest", 1.4);
    album.picture("chest-opened");

    for (int first = 0; first < int(tables().dailyTaskData.size()); first += SavedProfile::dailyTaskSlots) {
        for (int slot = 0; slot < SavedProfile::dailyTaskSlots; ++slot) {
            // Takes the tasks in groups as large as the list and wraps at the end: with 10 tasks
            // and 4 slots the last group would be 8, 9, 0 and 1. Ids must run from 0 without gaps,
            // or the lookup in setTask() throws.
            setTask(slot, (first + slot) % int(tables().dailyTaskData.size()), 99);
        }
        album.openMap();
        album.tap({"hud/tasks"});
        album.check("every task", Album::settlingTime);
    }
}

void reach(int achievement, int tier, int percent) {
    achIsTar& record = profile().m_achieveList.at(achievement);
    record.curVal = tables().achieveData.at(achievement).achTarVal.at(tier) * percent / 100;
    for (int each = 0; each < tiers; ++each) {
        // Tiers below the given one count as reached and their rewards as collected; the given
        // tier and those above are open. For tier 1 the flags are true, false, false.
        record.isTarget[each] = profile().m_achieveAdDic.at(achievement)[each] = each < tier;
    }
}

void showAchievements(Album& album) {
    album.launchAt(someLevel);
    // The first achievement has a reward ready to collect at its second tier, and the other is 40
    // percent of the way to its third.
    reach(ACHNOCANTING_BINGJILING, 1, 100);
    reach(ACHNOCANTING_YUANTONGBINGJILING, 2, 40);
    album.openMap();
    album.visit({{"list", {"hud/achievements"}}, {"reward", {"row/get[0]"}}, {"claimed", {"adTipPanel/btn_get"}}});

    for (int tier = 0; tier < tiers; ++tier) {
        for (const auto& [id, achievement] : tables().achieveData) reach(id, tier, 99);
        album.openMap();
        album.visit({{"", {"hud/achievements"}}});
        // Each drag moves the list on by about two rows, so a step of 2 brings all rows past the
        // check.
        for (std::size_t row = 0; row < tables().achieveData.size(); row += 2) {
            album.check(fmt::format("tier {}", tier + 1));
            album.game.drag({0, -100}, {0, 100});
        }
    }
    album.picture("end-of-list");
}

void showWheel(Album& album) {
    album.launchAt(someLevel);
    album.openMap();
    album.visit({{"ready", {"hud/wheel"}}});
    album.tap({"wheel/spin"});
    album.game.watchAdvert();
    album.film("spin", 4);
    album.game.untilVisible("prizeTip/btn_get");
    album.visit({{"prize", {}}, {"prize-again", {"prizeTip/btn_get"}}, {"waiting", {"prizeTip/close"}}});

    profile().m_RotateNum = 1;
    // Leaves one spin of the day, so the wheel can still be offered.
    profile().m_choujiangNum = SavedProfile::spinsPerDay - 1;
    // The spin above left the wheel waiting, so the clock is moved on before the map is opened
    // again.
    album.game.skip(3600);
    album.openMap();
    album.visit({{"diamonds", {"hud/wheel"}}});
}

void showGifts(Album& album) {
    album.launchAt(someLevel);
    profile().m_onLineRewardNum = 2;
    profile().m_newAtciveVal = 220;
    album.openMap();
    album.visit({{"playtime-waiting", {"hud/online"}}});
    // The countdown runs on while the window stays open, so the same window is pictured again once
    // the reward is due.
    album.picture("playtime-ready", 301);
    // Set with the window open, so that the claim below is the last of the day and leads to the
    // playtime-over picture.
    profile().m_onLineRewardNum = SavedProfile::onlineRewardsPerDay - 1;
    album.tap({"online/claim"});
    album.game.watchAdvert();
    album.visit({{"playtime-gift", {}}, {"playtime-over", {"reward/body/ok"}}});

    album.openMap();
    album.visit({{"event", {"hud/event"}}, {"event-goal", {"event/goal0", "reward/body/ok", "event/goal2"}}});
}

}  // namespace

std::vector<Tour> rewardTours() {
    // Each tour launches the game itself, so none depends on another having run before it.
    return {{"rewards-menu", showMenuScreens},
            {"rewards-tasks", showTasks},
            {"rewards-achievements", showAchievements},
            {"rewards-wheel", showWheel},
            {"rewards-gifts", showGifts}};
}
