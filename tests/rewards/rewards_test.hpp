#pragma once

#include <map>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "support/game_test.hpp"

/// Amounts by daojuType.
using Goods = std::map<int, int>;
inline const Goods nothing;

/// The world map, and an eye on everything the player owns.
class RewardsTest : public GameTest {
protected:
    /// The sign-in calendar does not open by itself below this level.
    static constexpr int signInLevel = 8;

    void startOnMap(int level = 5) {
        launchAtLevel(level);
        profile().lisShowQiandao = true;
        game.open("map");
        gained();
    }

    void comeBackAfter(double seconds) {
        game.restart(seconds);
        game.open("map");
    }

    /// What has been added since the last call. Restarts do not reset it, so lost rewards show as losses.
    Goods gained() {
        Goods change;
        for (int kind : {0, 1, 2, 3, 4, 5, 6, int(DAOJU_COIN), int(DAOJU_RMB)}) {
            const int now = profile().owned(kind);
            if (const int before = std::exchange(owned_[kind], now); now != before) change[kind] = now - before;
        }
        return change;
    }

    void openFromMenu(const std::string& entry) {
        if (!game.visible("tray/" + entry)) game.tapWhenReady("menu/toggle");
        game.tapWhenReady("tray/" + entry);
    }

    void watchVideo(const std::string& button) {
        game.tapWhenReady(button);
        game.watchAdvert();
    }

    void expectRefusalWhenVideoFails(const std::string& button, const std::string& toast) {
        const std::size_t toasts = game.toasts().size();
        game.setAdverts(platform::AdvertBehaviour::failWhileShown);
        watchVideo(button);
        game.setAdverts(platform::AdvertBehaviour::play);
        game.wait(3);
        EXPECT_EQ(gained(), nothing);
        ASSERT_EQ(game.toasts().size(), toasts + 1);
        EXPECT_EQ(game.toasts().back(), toast);
    }

    /// Taps the place of a button several times in a row, whatever comes to be there.
    void hammer(const std::string& button, int taps = 4) {
        game.untilTrue([&] { return game.canTap(button); });
        game.wait(0.6);
        const Vec2 place = game.node(button).canvasTransform()(Vec2(0, 0));
        for (int i = 0; i < taps; ++i) game.tap(place);
    }

    void closeScreen(const std::string& screen) {
        game.tapWhenReady(screen + "/close");
        game.untilGone(screen);
    }

    /// Gives today's slots these tasks, finished or not begun.
    static void setTasks(const std::vector<int>& ids, bool finished) {
        for (int slot = 0; int id : ids) {
            profile().dailyTask[slot++] = {id, finished ? tables().dailyTaskData.at(id).targetNum : 0, false};
        }
    }

private:
    Goods owned_;
};
