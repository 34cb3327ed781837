/*
 * Connects the reward screens to the world map. The calendar and the settings are built at once
 * around one dailyReportView on the map's root, while the other four screens are handed over as
 * builder functions to be called later.
 */
#include "scenes/rewards/rewards.hpp"

#include "framework/widgets/falling_diamond.hpp"
#include "map/world_map.hpp"
#include "rewards/sign_in.hpp"
#include "scenes/map/map_screen.hpp"
#include "shop/currency_bar.hpp"

namespace {

/// The diamonds of the lucky wheel fall from the top edge into a catcher below the canvas.
void addRain(Node& map) {
    ui::group(map, "eftParent", {.at = {0, canvasSize.y / 2}, .size = {canvasSize.x, 0}});
    // The catcher is 200 high and centred 150 below the canvas, so its top edge lies 50 units out
    // of sight.
    ui::group(map, "rainCatcher", {.at = {0, -canvasSize.y / 2 - 150}, .size = {canvasSize.x * 2, 200}})
        .add<RmbEftBottom>();
}

}  // namespace

void addRewards(const MapScreen& screen) {
    dailyReportView& view = screen.root.add<dailyReportView>();
    addCalendar(screen.popups, view);
    addSettings(screen.popups, view);
    screen.signInButton.onTap(view, &dailyReportView::openDailyView);
    screen.settingsButton.onTap(view, &dailyReportView::openSettingView);
    screen.map.signInDue.add(view, &dailyReportView::openDailyView);

    screen.map.m_cjView = buildAchievements;
    screen.map.m_dailyTask = buildDailyTasks;
    screen.map.m_activeCode = buildGiftCode;
    // Looks up a component that must already be on the root, so addCurrencyBar has to run before
    // this.
    screen.root.get<moneyOrPowerView>().m_activeView = buildActivityCentre;
    addRain(screen.root);
}
