// The world map, its panels and gates, and the upgrade window.
#include <fmt/core.h>

#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "playtest/commands/gallery/album.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

// Levels count from 0, so this is the eightieth and last; picture names add one and call it
// level80.
constexpr int lastLevel = 79;
constexpr int levelsPerRestaurant = 20;

/// Drags the map until something on it is near the middle of the screen, or the map ends.
void dragTo(Driver& game, Node& target) {
    // Works along x only. A target at x = 900 needs a drag of -900, which the clamp cuts to one
    // from 0 to -400; at x = 150 no drag is made at all.
    constexpr float longestDrag = 400, near = 200;
    // The limit of 20 drags ends the loop when the map is at its edge and the target cannot come
    // within 200 of the middle. That is no error, as such a target may still be on the screen.
    for (int drags = 0; drags < 20 && std::abs(target.canvasRect().center().x) > near; ++drags) {
        const Vec2 from{0, 200}, to{std::clamp(-target.canvasRect().center().x, -longestDrag, longestDrag), 200};
        game.press(from);
        // A full drag passes through 40 and 200 on its way to 400, so the map sees a moving finger
        // and not one jump.
        for (const float share : {0.1f, 0.5f, 1.f}) game.moveTo(mix(from, to, share));
        game.wait(0.3);  // Held still, so that it does not glide on.
        game.release();
        game.wait(0.4);
    }
}

// The path is relative to world/Content. The drag comes first because a target far along the map
// may be off the screen, where a tap would not reach it.
void tapOnMap(Album& album, const std::string& path) {
    Node& target = album.game.node("world/Content").child(path);
    dragTo(album.game, target);
    album.game.tap(target);
}

// The number in the node's path is the level counted from 0, as in the profile, not the one in
// picture names.
std::string levelButton(int level) {
    return fmt::format("gqPawn/{}", level);
}

void showWorld(Album& album) {
    album.launchAt(1);
    album.openMap();
    album.picture("new-player");
    for (const int level : {7, 16, 23, 31, 38, 45, 52, 59, 66, 73, lastLevel}) {
        advanceToLevel(level);
        // The remainder is taken before the division, so the result runs from 1 to 3 within a
        // restaurant: level 7 gives 2, level 16 gives 3, and level 23, the fourth of its
        // restaurant, gives 1 again.
        profile().m_cantingLevel.at(restaurantOfLevel(level)) = 1 + level % levelsPerRestaurant / 7;
        album.game.skip(3600);
        album.openMap();
        album.picture(fmt::format("level{}", level + 1));
    }
    // The loop above has left the player at the last level, so every restaurant can now be shown
    // at its highest upgrades.
    upgradeEverything(maxUpgradeLevel);
    album.openMap();
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        dragTo(album.game, album.game.node("world/Content").child(fmt::format("sights/restaurant{}", restaurant)));
        album.picture("grand-" + restaurantTag(restaurant));
    }
    album.visit({{"menu", {"menu/toggle"}}, {"settings", {"tray/settings"}}, {"", {"settingsPanel/ok"}}});
    // The same button opens and closes the menu, so it is tapped only if the quit button is not in
    // view; a tap on an open menu would hide it.
    if (!album.game.visible("tray/quit")) album.tap({"menu/toggle"});
    album.visit({{"exit", {"tray/quit"}}});
}

void showPanels(Album& album) {
    album.launchAt(16);
    // Stock for one booster, set before the map is opened. The steps below expect dj0 to be picked
    // at a tap, while dj1 leads to the shop.
    profile().m_daojuNum[DAOJU_KUAISHU] = 2;
    album.openMap();
    tapOnMap(album, levelButton(16));
    album.film("opening", 1.6);
    album.visit({{"first-stage", {}}, {"booster-picked", {"levelPanel/dj0"}}, {"goal-explained", {"limit/target"}}});
    album.visit({{"booster-shop", {"levelPanel/dj1"}}, {"", {"map/shop/close"}}, {"", {"levelPanel/close"}}});
    tapOnMap(album, "sights/special1000");
    album.visit({{"special", {}}, {"", {"specialPanel/close"}}});
    // Level 7 lies well below the level 16 launched at, so its panel shows stages that are already
    // cleared.
    tapOnMap(album, levelButton(7));
    album.visit({{"cleared", {"levelPanel/star/2"}}, {"rule-explained", {"limit/stop"}}});
}

void checkEveryStage(Album& album) {
    album.launchAt(lastLevel);
    // The player stands at the last level, so its own three stages are marked as cleared here to
    // let each star be tapped like those of the levels below.
    profile().m_gq.at(lastLevel) = {lastLevel, stageCleared, stageCleared, stageCleared};
    album.openMap();
    // Runs from 79 down to 0, which makes 80 levels of three stages, or 240 checks.
    for (int level = lastLevel; level >= 0; --level) {
        tapOnMap(album, levelButton(level));
        for (const int stage : {1, 2, 3}) {
            // The panel has only just been opened when stage 1 comes up, so that stage alone waits
            // for it; the other two find it in place.
            album.game.wait(stage == 1 ? 2.5 : 0);
            album.game.tap(fmt::format("levelPanel/star/{}", stage));
            album.check(fmt::format("{}-{}", level + 1, stage));
        }
        album.visit({{"", {"levelPanel/close"}}});
    }
}

void showGates(Album& album) {
    album.launchAt(levelsPerRestaurant - 1);
    profile().m_power = 0;
    // The time goes with the zero above: an older one could count as time spent refilling, and the
    // tap would then find energy.
    profile().m_lastPowerTime = album.game.now();
    album.openMap();
    tapOnMap(album, levelButton(levelsPerRestaurant - 1));
    album.game.untilVisible("needEnergy");
    album.picture("no-energy");
    album.visit({{"energy-shop", {"needEnergy/getEnergy"}}});

    // Walks down from level 19 to the nearest level whose first stage has a nonzero unlockStart,
    // and ends at 0 if there is none.
    int gated = levelsPerRestaurant - 1;
    while (gated > 0 && tables().levelData.at(stageRecordOf(gated, 0)).unlockStart == 0) --gated;
    // Energy is given back so that the tap is stopped by the missing stars and not by the energy
    // dialog again.
    profile().m_power = 50;
    profile().m_cantingLockStar.at(RESTAURANT_TYPE_BINGJILING) = 2;
    album.openMap();
    tapOnMap(album, levelButton(gated));
    album.game.untilVisible("needStars");
    album.picture("few-stars");
    album.openMap();
    tapOnMap(album, "sights/restaurant2");
    album.picture("closed-restaurant");
}

void showOpening(Album& album, int restaurant) {
    // Starts one level before the restaurant's first. The first restaurant has no such level, so
    // mapTours() makes this tour from restaurant 2 on.
    album.launchAt(firstLevelOf(restaurant) - 1);
    album.openMap();
    album.picture("ready");
    tapOnMap(album, fmt::format("sights/restaurant{}", restaurant));
    album.visit({{"earned", {}}});
    album.tap({"restaurantStars/unlock"});
    album.film("ceremony", 4);
    album.picture("ceremony", 0.4);
    album.check("share", 3);
}

/// Selects every tile of the open page, so that each name and description is shown once.
void checkTiles(Album& album) {
    for (Node* tile : album.game.node("upgrades/grid").children()) {
        // Tiles that cannot be tapped are passed over, so their texts are not checked here.
        if (!album.game.canTap(*tile)) continue;
        album.game.tap(*tile);
        album.check("tile " + tile->name, 0.5);
    }
}

void showUpgrades(Album& album, int restaurant) {
    album.launchAt(firstLevelOf(restaurant) + 5);
    for (const int level : {1, 2, maxUpgradeLevel}) {
        // From the second round on the player is moved to the restaurant's last level, 19 after
        // its first, before the upgrades are raised.
        if (level > 1) advanceToLevel(firstLevelOf(restaurant) + levelsPerRestaurant - 1);
        upgradeEverything(level);
        album.openMap();
        album.visit({{"", {"hud/upgrade"}}});
        for (const std::string tab : {"food", "device", "restaurant"}) {
            album.tap({tab + "Tab"});
            album.check(tab, Album::settlingTime);
            // Level 2 is checked but not pictured. The check above has already waited for the page
            // to settle, so the picture waits no longer.
            if (level != 2) album.picture(fmt::format("{}{}", tab, level), 0);
            if (tab != "restaurant") checkTiles(album);
        }
    }
}

void showUpgrading(Album& album) {
    constexpr int parlour = RESTAURANT_TYPE_BINGJILING, plenty = 99999;
    album.launchAt(12);
    profile().m_curMoney = 0;
    album.openMap();
    album.visit({{"no-coins", {"hud/upgrade", "foodTab", "food/upgradeBut"}}, {"", {"needCoins/close"}}});

    // One chained assignment fills both the common purse and the parlour's own. The window stays
    // open, and the button that was refused above is tapped again.
    profile().m_curMoney = profile().m_cantingMoney.at(parlour) = plenty;
    album.tap({"food/upgradeBut"});
    album.film("ingredient", 1.2);
    // The restaurant upgrade is refused for one reason at a time: 1 star brings up needStars, 60
    // stars get past it to needCustomers, and with plenty of customers too the upgrade goes
    // through.
    profile().m_cantingLockStar.at(parlour) = 1;
    album.visit({{"few-stars", {"restaurantTab", "restaurant/upgradeBut"}}, {"", {"needStars/close"}}});
    profile().m_cantingLockStar.at(parlour) = 60;
    album.visit({{"few-customers", {"restaurant/upgradeBut"}}, {"", {"needCustomers/close"}}});
    profile().m_cantingCustomer.at(parlour) = plenty;
    album.tap({"restaurant/upgradeBut"});
    album.picture("ceremony", 4.4);
}

}  // namespace

std::vector<Tour> mapTours() {
    std::vector<Tour> tours{{"map-world", showWorld},
                            {"map-panel", showPanels},
                            {"map-stages", checkEveryStage},
                            {"map-gates", showGates},
                            {"upgrade-buying", showUpgrading}};
    // Adds an upgrade tour for each restaurant and an opening tour for each but the first. With
    // four restaurants that is 5 + 4 + 3 = 12 tours.
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        const std::string tag = restaurantTag(restaurant);
        // The lambda copies the restaurant's number, because it runs after this loop has ended.
        tours.push_back({"upgrade-" + tag, [=](Album& album) { showUpgrades(album, restaurant); }});
        if (restaurant > 1)
            tours.push_back({"map-opening-" + tag, [=](Album& album) { showOpening(album, restaurant); }});
    }
    return tours;
}
