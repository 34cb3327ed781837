/*
 * Steers the robot through the title, wardrobe, shop, upgrade window, map and end-of-stage panels.
 * A call reads the screen, works out the next button on the way to its aim and passes it to reach,
 * so the caller repeats the call until the aim is met. reach taps through the hand and then waits,
 * so that the next call finds a screen that has had time to change. The count of misses is shared
 * by all aims, and a run of them leads to closing a popup or scrolling the map.
 */
#include "playtest/robot/navigator.hpp"

#include <fmt/core.h>

#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "map/upgrade_window.hpp"
#include "map/world_map.hpp"
#include "playtest/driver/driver.hpp"
#include "playtest/robot/career.hpp"
#include "playtest/robot/hand.hpp"
#include "shop/shop_screen.hpp"

namespace {

/// Looks, a reaction time apart, that a window gets to open or close before it counts as being in the way.
constexpr int looksBeforeClearing = 3;
// Limits half the way of a drag, so the finger travels up to twice this.
constexpr float longestDrag = 300;
constexpr double dragSeconds = 0.6;

Node& mapRoot() {
    return engine().scene().canvas->child("map");
}

}  // namespace

void Navigator::leaveTitle() {
    reach(game_.visible("guestTip") ? "guestTip/sure" : "login/guest");
}

void Navigator::leaveWardrobe() {
    reach("wardrobe/back");
}

// isEnd is set on a won stage, and the success panel is only looked for then. After a loss the
// panels are tried from the front: the revive offer, the stop notice, then the fail panel.
void Navigator::leaveRestaurant(bool byNextButton) {
    if (canting::instance->isEnd) return reach(byNextButton ? "success/next" : "success/close");
    reach(game_.visible("revive") ? "revive/giveUp" : game_.visible("stopRule") ? "stopRule" : "fail/close");
}

// True means that an offer was on the screen and a tap was tried, even if the tap missed.
bool Navigator::reviveWithBooster() {
    for (const char* offer : {"revive/time/use", "revive/num/use"}) {
        if (game_.visible(offer)) {
            reach(offer);
            return true;
        }
    }
    return false;
}

// Checks the steps in order and makes the first one that is still due: open the shop, tap away a
// receipt, turn to the booster page, press the price.
void Navigator::buyBooster(int kind) {
    if (!game_.visible("shop/tabs")) return reach("hud/shop");
    if (game_.visible("ok")) return reach("ok");
    const std::string card = fmt::format("shop/boosters/dj{}", kind);
    if (!game_.visible(card)) return reach(fmt::format("shop/tabs/tab{}", shopView::boosterTab));
    reach(card + "/priceBut");
}

bool Navigator::closeShop() {
    if (!game_.visible("shop/tabs")) return false;
    // With a receipt in front this takes two calls, the first for the receipt and the second for
    // the shop.
    reach(game_.visible("ok") ? "ok" : "shop/close");
    return true;
}

// From a closed window, an appliance may take five calls: open the window, choose the restaurant,
// the tab and the item, then press upgrade.
void Navigator::buy(const Upgrade& upgrade, RestaurantType restaurant) {
    const upgradeView& window = mapRoot().get<upgradeView>();
    if (!window.m_upgradeView->active()) return reach("hud/upgrade");
    if (window.m_cantingId != restaurant) return reach(fmt::format("upgrades/body/restaurant{}", int(restaurant)));
    if (upgrade.kind == Upgrade::Kind::restaurant)
        return reach(window.m_cjPancel->active() ? "upgrades/restaurant/upgradeBut" : "upgrades/restaurantTab");

    const bool food = upgrade.kind == Upgrade::Kind::ingredient;
    const char* page = food ? "food" : "devices";
    if (!(food ? window.m_foodGm : window.m_devicePancel)->active())
        return reach(food ? "upgrades/foodTab" : "upgrades/deviceTab");
    // The upgrade button names no item, so the wanted one must be selected before it is pressed.
    if ((food ? window.m_curfooDId : window.m_curDeviceIndex) != upgrade.id)
        return reach(fmt::format("{}/grid/{}", page, upgrade.id));
    reach(fmt::format("{}/detail/upgradeBut", page));
}

void Navigator::start(int stage, const std::vector<int>& picks) {
    const bigMapView& map = mapRoot().get<bigMapView>();
    if (isSpecialLevel(stage)) {
        if (map.specialMask->active() && app().m_SpecialGq == stage) return reach("specialPanel/start");
        return reach(&map.m_butPawn->child(fmt::format("sights/special{}", stage)));
    }
    const int level = mainLevelOf(stage);
    // A closed restaurant has to be unlocked before its levels. Restaurants count from 1, but
    // their buttons from 0.
    if (const int restaurant = restaurantOfLevel(level); !profile().isRestaurantOpen(restaurant)) {
        if (map.m_needGq_NoStar->active()) return reach("restaurantStars/unlock");
        return reach(map.m_cantingBut[restaurant - 1].get());
    }
    if (!map.mask->active() || map.m_curSeleGq != level) return reach(&map.levelButton(level));
    if (app().currLevelIndex != stage) return reach(fmt::format("levelPanel/star/{}", stage % stagesPerLevel + 1));
    // A booster that is out of stock or already shows its tick is passed over, so each call picks
    // at most one and the last one starts the stage.
    for (const int kind : picks) {
        const std::string disc = fmt::format("levelPanel/select/dj{}", kind);
        if (profile().owned(kind) > 0 && !game_.visible(disc + "/get_jiao")) return reach(disc);
    }
    reach("levelPanel/start");
}

// A path that finds nothing still counts as a miss, so a popup that hides the target gets closed
// in time.
void Navigator::reach(const std::string& path) {
    const std::vector<Node*> found = game_.nodes(path);
    reach(found.empty() ? nullptr : found.front());
}

void Navigator::reach(Node* target) {
    // The first two misses in a row only wait. The third clears the way and starts the count
    // again, as does a tap that lands.
    if (target && hand_.tap(*target)) {
        misses_ = 0;
    } else if (++misses_ >= looksBeforeClearing) {
        misses_ = 0;
        if (!dismissPopup() && target && game_.scene() == AllMap::DADITU) scrollTo(*target);
    }
    game_.wait(hand_.reactionTime());
    hand_.waitUntilFree();
}

bool Navigator::dismissPopup() {
    // The sign-in calendar closes only once its gift has been taken, by the same button.
    for (const char* name : {"ok", "close", "dailyReward/btn_get"}) {
        for (Node* button : game_.nodes(name)) {
            if (game_.canTap(*button)) return hand_.tap(*button);
        }
    }
    return false;
}

// Drags from half to -half, so a node centred at x = 400 gets a drag from 200 to -200, which is
// 400 in all. At x = 900 the half is cut to 300, and the rest is left to a later call. Within 150
// of the centre nothing is dragged.
void Navigator::scrollTo(const Node& target) {
    if (!target.isInside(*mapRoot().get<bigMapView>().m_butPawn)) return;
    const float half = std::clamp(target.canvasRect().center().x / 2, -longestDrag, longestDrag);
    if (std::abs(half) > longestDrag / 4) game_.drag({half, 0}, {-half, 0}, dragSeconds);
}
