/*
 * Plays the sign-in calendar day by day and checks that each gift is paid the right number of
 * times, whether claimed plainly, doubled by a video or topped up by one afterwards.
 * `expectEightDays` drives the calendar and takes the way of claiming as a callback, so the tests
 * differ mainly in that step. Time moves by restarts, or by a skip where the game has to keep
 * running past midnight. Two further tests cover the settings panel.
 */
#include "engine/rig.hpp"
#include "framework/app/app_controller.hpp"
#include "rewards_test.hpp"

class SignIn : public RewardsTest {
protected:
    /// Plays eight days, on each of which `claim` has to bring in `times` the day's gift.
    void expectEightDays(int times, const std::function<void()>& claim) {
        // Pairs of kind and amount. The calendar has seven days, so the eighth entry is the first
        // gift again.
        const std::pair<int, int> gifts[] = {{9, 500}, {9, 1000}, {5, 1}, {4, 1}, {1, 1}, {0, 1}, {2, 1}, {9, 500}};
        launchAtLevel(signInLevel);
        game.open("map");
        gained();
        for (int day = 0; const auto& [kind, amount] : gifts) {
            SCOPED_TRACE(testing::Message() << "day " << ++day);
            claim();
            game.wait(3);
            EXPECT_EQ(gained(), (Goods{{kind, amount * times}}));
            // `day` already counts from 1 here, because the trace message raised it. After day 7
            // no tick is left, and after day 8 there is one.
            EXPECT_EQ(std::ssize(game.nodes("days/ske")), day % 7);

            comeBackAfter(60);
            openFromMenu("signIn");
            game.wait(1);
            EXPECT_FALSE(game.visible("rewardView/btn_double") || game.visible("rewardView/btn_bonus"));
            // Neither the gift nor the button may pay a second time: the button now only closes
            // the window. The check after the next restart covers both taps.
            game.tap(game.node("rewardView/reward").canvasTransform()(Vec2(0, 0)));
            game.tapWhenReady("rewardView/btn_get");
            game.untilGone("dailyReward");
            // A day that is missed does not move the calendar.
            comeBackAfter(DateTime::secondsPerDay * (day == 3 ? 3 : 1));
            EXPECT_EQ(gained(), nothing);
        }
    }
};

TEST_F(SignIn, PaysEachGiftOnceAndTicksItsDay) {
    expectEightDays(1, [&] {
        // Read before the claim, because claiming moves the number on to the next day.
        const std::string day = "day" + std::to_string(profile().m_curDailyRewDay);
        hammer("rewardView/btn_get");
        EXPECT_EQ(game.node(day + "/ske").rig().clip(), "gou");
    });
}

TEST_F(SignIn, AVideoDoublesTheGift) {
    expectEightDays(2, [&] {
        expectRefusalWhenVideoFails("rewardView/btn_double", "watch failed!");
        watchVideo("rewardView/btn_double");
        EXPECT_FALSE(game.visible("rewardView/btn_bonus"));
    });
}

TEST_F(SignIn, AVideoAfterThePlainClaimPaysItOnceMore) {
    expectEightDays(2, [&] {
        game.tapWhenReady("rewardView/reward");
        game.tapWhenReady("giftWindow/btn_claim");
        closeScreen("giftWindow");
        game.tapWhenReady("rewardView/btn_bonus");
        watchVideo("giftWindow/btn_again");
        EXPECT_FALSE(game.visible("giftWindow/btn_again") || game.visible("rewardView/btn_bonus"));
    });
}

TEST_F(SignIn, PastMidnightTheVideoDoublesTheNewDaysGift) {
    startOnMap();
    openFromMenu("signIn");
    game.tapWhenReady("rewardView/btn_get");
    // The first tap claims, the second closes the window.
    game.tapWhenReady("rewardView/btn_get");
    game.untilGone("dailyReward");
    // Drops the first day's gift from the count, so that only the second day's is measured below.
    gained();
    game.skip(DateTime::secondsPerDay);
    openFromMenu("signIn");
    watchVideo("rewardView/btn_double");
    // The second day's 1000 coins, twice.
    EXPECT_EQ(gained(), (Goods{{DAOJU_COIN, 2000}}));
    EXPECT_EQ(profile().m_curDailyRewDay, 3);
}

class SettingsPanel : public RewardsTest {};

TEST_F(SettingsPanel, KeepsTheSwitchesOnlyWhenConfirmed) {
    startOnMap();
    // Cancelling comes first because it has to leave both switches on, and the second round relies
    // on that when its taps turn them off.
    for (auto [button, staysOff] : {std::pair{"settingsPanel/cancel", false}, {"settingsPanel/ok", true}}) {
        openFromMenu("settings");
        game.tapWhenReady("settingsPanel/music");
        game.tap("settingsPanel/sound");
        EXPECT_FALSE(app().isPlayBgMus || app().isPlayClip);
        game.tap(button);
        EXPECT_EQ(game.nodes("settingsPanel/off").size(), staysOff ? 2u : 0u);
        EXPECT_EQ(app().isPlayBgMus, !staysOff);
        EXPECT_EQ(app().isPlayClip, !staysOff);
        game.untilGone("settingsPanel");
    }
}

TEST_F(SettingsPanel, OpensTheSocialPage) {
    settings().links.socialPage = "https://example.org/marivend";
    startOnMap();
    openFromMenu("settings");
    game.tapWhenReady("settingsPanel/follow");
    EXPECT_THAT(game.journal().links, testing::ElementsAre("https://example.org/marivend"));
}
