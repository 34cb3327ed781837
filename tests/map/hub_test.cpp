/*
 * Exercises the map's hub: free diamonds for videos, claim dots, the weekly card, the menu and its
 * screens, the wardrobe and the back key. Each test calls prepare() and then arrive(), sets
 * profile values directly where it needs a certain state, and reads the result from visible nodes,
 * the profile or the journal. Long waits are skipped on the game's clock.
 */
#include "map_test.hpp"

using namespace testing;

class Hub : public MapTest {
protected:
    void watchForDiamonds() {
        game.tapWhenReady("freeDiamonds");
        game.watchAdvert();
    }
};

TEST_F(Hub, FiveVideosADayPayDiamondsTwoMinutesApart) {
    prepare(4);
    arrive();
    for (int videos = 1; videos <= 5; ++videos) {
        watchForDiamonds();
        // Watching alone pays nothing; the 15 diamonds come after the reward is confirmed. For the
        // second video the balance is still 15 here and 30 after the button.
        EXPECT_EQ(profile().m_curRmb, 15 * (videos - 1));
        press("reward/ok");
        game.wait(3);
        EXPECT_EQ(profile().m_curRmb, 15 * videos);
        if (videos == 5) break;

        // Subtracting the time already passed puts the clock exactly 100.5 seconds after the last
        // video. That leaves 19.5 of the 120, shown as 19. The tap must only show the countdown,
        // so the advert count stays the same, and the 20 seconds skipped afterwards end the wait.
        game.skip(100.5 - game.now().secondsSince(profile().m_lastWatchAdRmbTime));
        game.tap(Vec2(game.node("freeDiamonds").worldPosition()));
        EXPECT_EQ(game.text("txt_time"), "00:00:19");
        EXPECT_EQ(int(game.journal().adverts.size()), videos);
        game.skip(20);
    }
    EXPECT_FALSE(game.visible("freeDiamonds"));
}

TEST_F(Hub, AWatchedVideoPaysOnceEvenIfTheMapOrTheGameIsLeftAtOnce) {
    prepare(4);
    arrive();
    watchForDiamonds();
    ASSERT_EQ(profile().m_curRmb, 0);
    // The reward panel is left unconfirmed, so leaving the map has to pay. The wait that follows
    // shows that it does not pay again.
    game.open(AllMap::CLOTH);
    EXPECT_EQ(profile().m_curRmb, 15);
    game.wait(5);
    EXPECT_EQ(profile().m_curRmb, 15);

    // Passes the two-minute gap so that a second video is offered.
    game.skip(120);
    arrive();
    watchForDiamonds();
    game.back();
    game.tap("exit/yes");
    // Diamonds held only in memory would be lost here, so 30 proves that the second reward was
    // saved.
    game.restart();
    EXPECT_EQ(profile().m_curRmb, 30);
}

TEST_F(Hub, AVideoThatBreaksOffPaysNothingAndUsesNoTurn) {
    prepare(4);
    game.setAdverts(platform::AdvertBehaviour::failWhileShown);
    arrive();
    watchForDiamonds();
    game.wait(3);
    EXPECT_THAT(game.toasts(), ElementsAre("fetch ads failed"));
    // Neither number goes below zero, so a sum of 0 means that both the diamonds and the turns
    // used are 0.
    EXPECT_EQ(profile().m_curRmb + profile().m_watchGqNum, 0);
}

TEST_F(Hub, DotsMarkWhatCanBeClaimed) {
    prepare(4);
    // Clears all progress so that only the record changed below can light the achievements dot.
    for (auto& [id, record] : profile().m_achieveList) record.curVal = 0;
    arrive();
    const auto dots = [&] {
        // One step lets the hub take in the changed values before the dots are read.
        game.step();
        return std::pair(game.visible("tasks/dot"), game.visible("achievements/dot"));
    };
    dailyTask& task = profile().dailyTask.at(3);
    achIsTar& record = profile().m_achieveList.at(0);
    const std::vector<int> tiers = data().achieveData.at(0).achTarVal;
    // Here target holds the progress made, not the goal: one short of the goal shows no dot, and
    // the increment below reaches it.
    task.target = data().dailyTaskData.at(task.id).targetNum - 1;
    record.curVal = tiers[0] - 1;
    EXPECT_EQ(dots(), std::pair(false, false));
    ++task.target;
    ++record.curVal;
    EXPECT_EQ(dots(), std::pair(true, true));
    task.isGet = record.isTarget[0] = true;
    EXPECT_EQ(dots(), std::pair(false, false));
    // The first tier is claimed already, but this progress also reaches the later ones, so only
    // the achievements dot returns.
    record.curVal = tiers[2];
    EXPECT_EQ(dots(), std::pair(false, true));
    record.isTarget = {true, true, true};
    EXPECT_EQ(dots(), std::pair(false, false));
}

TEST_F(Hub, TheWeeklyCardCountsTodayUntilItIsClaimed) {
    prepare(4);
    arrive();
    EXPECT_FALSE(game.visible("weeklyCard/days"));
    profile().isVip = true;
    profile().m_becomeVip = game.now();
    profile().m_vipMainDay = 7;
    // daysLater counts from the row before. Of 7 days, one claimed today leaves 6. The next day
    // still shows 6, because today is not yet claimed, and claiming it leaves 5.
    for (const auto& [daysLater, daysPaid, shown] :
         {std::tuple(0, 1, "6 days left"), {1, 1, "6 days left"}, {0, 2, "5 days left"}}) {
        game.skip(daysLater * DateTime::secondsPerDay);
        profile().m_getVipRewDay = daysPaid;
        game.step();
        EXPECT_EQ(game.text("weeklyCard/days"), shown);
    }
}

TEST_F(Hub, EveryButtonOpensAScreenOverTheMap) {
    prepare(4);
    for (const std::string button :
         {"hud/shop", "hud/tasks", "hud/achievements", "hud/packs", "hud/weeklyCard", "tray/signIn", "tray/giftCode",
          "tray/rate", "tray/share", "tray/settings", "tray/quit"}) {
        // Arriving anew for each button clears away the screen that the previous one opened.
        arrive();
        if (button.starts_with("tray")) press("menu/toggle");
        press(button);
        // The upgrade button lies on the map itself, so being unable to tap it shows that the new
        // screen covers the map.
        EXPECT_FALSE(game.canTap("hud/upgrade")) << button;
        EXPECT_FALSE(game.visible("menu/window/tray")) << button;  // The menu goes up behind what it opened.
    }
    arrive();
    press("menu/toggle");
    press("menu/toggle");
    EXPECT_FALSE(game.visible("tray"));

    // After the settings, one tap on the menu button opens the menu again.
    press("menu/toggle");
    press("tray/settings");
    press("settingsPanel/ok");
    press("menu/toggle");
    EXPECT_TRUE(game.canTap("tray/settings"));
}

TEST_F(Hub, TheWardrobeOpensFromLevelThree) {
    prepare(2);
    arrive();
    EXPECT_FALSE(game.visible("hud/wardrobe"));
    advanceToLevel(3);
    arrive();
    // The second tap of the pair must not open the wardrobe twice, which the single analytics
    // event confirms.
    game.doubleTap("hud/wardrobe");
    game.until(AllMap::CLOTH);
    EXPECT_THAT(game.analyticsNames(), Contains("gp_room_players").Times(1));
}

TEST_F(Hub, TheBackKeyAsksAndQuittingLeavesAReminder) {
    prepare(4);
    profile().m_power = 40;
    // Starting the recovery period now leaves no part of it already served, so the time until the
    // energy is full comes to exactly 1200 seconds.
    profile().m_lastPowerTime = game.now();
    arrive();
    press("hud/shop");
    // With the shop open, the back key still brings up the exit dialog, and declining must not
    // keep it from asking again.
    game.back();
    game.tap("exit/no");
    EXPECT_FALSE(game.visible("exit"));
    game.back();
    game.tap("exit/yes");
    EXPECT_FALSE(game.running());
    ASSERT_THAT(game.journal().notices, SizeIs(1));
    EXPECT_EQ(game.journal().notices[0].secondsFromNow, 1200);
}
