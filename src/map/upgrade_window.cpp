/*
 * Runs the upgrade window: opening it for a restaurant, switching its three tabs and showing its
 * popups. openUpgradeView refuses a shut restaurant, then stores m_cantingId, which showWindow,
 * chooseTab and the tabs read. Each tab click first goes through showTab, which shows the right
 * pane, and then fills that pane. Popups share m_maskImage, shown by showPopup and hidden by
 * hideTransfrom.
 */
#include "map/upgrade_window.hpp"

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "map/restaurant_gates.hpp"
#include "map/world_map.hpp"
#include "shop/shop_screen.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

constexpr float openingTime = 0.5f;
constexpr float popupTime = 0.3f;
constexpr Color dimmed = Color::bytes(0, 0, 0, 128);

bool isShut(int restaurant) {
    // Returned early because the first restaurant has no gate for RestaurantGate::of to find.
    if (restaurant == RESTAURANT_TYPE_BINGJILING) return false;
    const RestaurantGate& gate = RestaurantGate::of(restaurant);
    // Once the seafood restaurant has been opened, the window asks no more of it than of the steak house.
    const int starsNeeded = restaurant == RESTAURANT_TYPE_HAIXIAN ? qzt::Globle::m_resTwoUnlockSNum : gate.starsNeeded;
    return gate.closed() || gate.stars() < starsNeeded;
}

}  // namespace

bigMapView& upgradeView::map() const {
    return node().get<bigMapView>();
}

void upgradeView::initUpgradeView() {
    // The exchange clears the request, so it opens the window once and not on every later start.
    if (std::exchange(app().m_isShowUpgrade, false)) openUpgradeView(app().m_showCantingType);
}

void upgradeView::openUpgradeView(int id) {
    // An id outside the restaurants falls back to the first one.
    if (id < 1 || id > restaurantCount) id = RESTAURANT_TYPE_BINGJILING;
    isFristClickFood = isFristClickDevice = true;
    playClick();
    if (tutor().at(lesson::upgrade, 0)) tutor().addSteNumTwo();
    // Checked before m_cantingId changes, so a refused restaurant leaves the window as it was.
    if (isShut(id)) return map().showRestaurantStars(id);

    // Atlases are let go only when another restaurant is chosen; opening the same one again keeps
    // them.
    if (id != m_cantingId) engine().releaseExtraAtlases();
    m_cantingId = id;
    m_curfooDId = ItemRange::of(ItemKind::ingredient, id).preselected;
    m_curDeviceIndex = ItemRange::of(ItemKind::appliance, id).preselected;
    GlobeMethod::cliick(switchButton(id), 0.12f, 1.1f);
    m_tip->flushTextKey(restaurantName(id));
    showWindow();
    chooseTab();
}

void upgradeView::showWindow() {
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        switchButton(restaurant).child("sele").setActive(restaurant == m_cantingId);
        switchButton(restaurant).child("lock").setActive(isShut(restaurant));
    }
    Node& panel = m_upgradeView->show().child(0);
    // A closing fade may still be running, and its end would hide the window that has just been
    // shown.
    tween::kill(*m_upgradeView);
    tween::kill(panel);
    tween::color(*m_upgradeView, dimmed, openingTime);
    // The lesson gets its signal once the panel has reached its full size.
    tween::scale(panel.setScale(0), Vec3(0.94f, 0.94f, 1), openingTime).ease(Ease::OutBack).then(*this, [] {
        if (tutor().at(lesson::upgrade, 1)) tutor().isShowTeachPan = true;
    });
}

void upgradeView::chooseTab() {
    const int hint = app().m_foodOrDevice;
    const bool teaching = tutor().m_curStep == lesson::upgrade;
    // The lesson needs the appliances, so it overrides a hint and leaves it stored. The range test
    // relies on ingredientsTab being the lowest tab and restaurantTab the highest.
    if (teaching || hint < ingredientsTab || hint > restaurantTab) return clickDeviceUpgrade();
    // Used up here, so the next opening goes back to the default tab.
    app().m_foodOrDevice = -1;
    if (hint == ingredientsTab) clickFoodUpgrade();
    if (hint == appliancesTab) clickDeviceUpgrade();
    if (hint == restaurantTab) clickCj();
}

void upgradeView::closeUpgredeView() {
    if (tutor().at(lesson::upgrade, 3) && !tutor().isCompleete) tutor().addSteNumTwo();
    playClick();
    // The fade takes 0.4 seconds and the panel 0.35, so the window is hidden only after the panel
    // has gone.
    tween::color(*m_upgradeView, dimmed.withAlpha(0), 0.4f).thenHide().then(*this, &upgradeView::closed);
    popOut(m_upgradeView->child(0), 0.35f).ease(Ease::InBack);
}

// The tiles of a restaurant are brought in when it is first shown, and go again with it or the window.
void upgradeView::closed() {
    engine().releaseExtraAtlases();
}

void upgradeView::showTab(Tab tab) {
    playClick();
    m_shicaiBut->child("sele").setActive(tab == ingredientsTab);
    m_shebeiBut->child("sele").setActive(tab == appliancesTab);
    m_jianzhuBut->child("sele").setActive(tab == restaurantTab);

    // The restaurant tab has two panes, one with the next step and one with the final totals.
    // Together with the two lists, exactly one of four is on.
    const bool highest = profile().m_cantingLevel.at(m_cantingId) >= maxUpgradeLevel;
    m_foodGm->setActive(tab == ingredientsTab);
    m_devicePancel->setActive(tab == appliancesTab);
    m_cjPancel->setActive(tab == restaurantTab && !highest);
    m_cjMax->setActive(tab == restaurantTab && highest);
}

void upgradeView::clickFoodUpgrade() {
    showTab(ingredientsTab);
    // Sets the flag of the tab being left, as clickDeviceUpgrade does the other way round;
    // openUpgradeView sets both.
    isFristClickDevice = true;
    buildList(ItemKind::ingredient);
}

void upgradeView::clickDeviceUpgrade() {
    showTab(appliancesTab);
    isFristClickFood = true;
    buildList(ItemKind::appliance);
}

void upgradeView::clickCj() {
    // Runs before the data is filled in. Both steps compare the level with maxUpgradeLevel, so the
    // pane shown is the one refreshCjData fills.
    showTab(restaurantTab);
    refreshCjData();
}

// Restaurants count from 1, and at() throws for a number without a button.
Node& upgradeView::switchButton(int restaurant) const {
    return *std::array{onCanting_en, twoCanting_en, thrCanting_en, fourCanting_en}.at(restaurant - 1);
}

void upgradeView::clickDown(int id) {
    GlobeMethod::ClickDown(switchButton(id), 0.1f, 1);
}

void upgradeView::clickUp(int id) {
    // It settles by itself, for a release that opens nothing is followed by no pop.
    GlobeMethod::cliick(switchButton(id), 0.1f, 1.2f);
}

void upgradeView::showPopup(Node& popup) {
    m_maskImage->show();
    popIn(popup.show(), popupTime);
}

// Only reports the amount; taking the coins is left to the caller, as raiseRestaurant does.
void upgradeView::reportSpending(int coins) {
    analytics().daojuUse("金币消耗:" + std::to_string(coins));  // "coins spent"
}

void upgradeView::showNeedBuyCoin() {
    showPopup(*m_needgetMoney);
}

void upgradeView::hideTransfrom(Node& te) {
    playClick();
    // Scale 1 comes first in case the popup was still growing. The mask goes last, so it covers
    // the window until the popup has disappeared.
    popOut(te.setScale(1), popupTime).ease(Ease::InBack).thenHide().then(*m_maskImage, &Node::hide);
}

void upgradeView::showShop(int index) {
    hideTransfrom(*m_needgetMoney);
    // While openShop_ is set, further taps do not put a second shop on top.
    if (!openShop_) openShop_ = shopView::open(m_shopView, node(), index, 0.35f);
}
