/*
 * Handles the controls around the world map: diamonds for watched videos, the shop, popups, the
 * sliding menu and the ways out. A video is paid in two steps: watchSuccess books the amount in
 * diamondsOwed_, and addMoney pays it out later. selectCloth and sureExitPancel share leaving_, so
 * the first of them to run blocks the other.
 */
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "map/world_map.hpp"
#include "platform/services.hpp"
#include "shop/popup.hpp"
#include "shop/reward_presenter.hpp"
#include "shop/shop_screen.hpp"

namespace {

/// The diamonds reach the counter while their popup is up.
constexpr float diamondDelay = 2.5f;
constexpr float slideTime = 0.5f;
constexpr float growTime = 0.35f;
constexpr float menuOpenY = 35.3f;
constexpr float menuClosedY = 200;

}  // namespace

void bigMapView::updateWatchAdRmb() {
    if (profile().m_watchGqNum >= freeDiamondVideosPerDay) {
        m_watchBut->hide();
    } else {
        // Only raises the flag; countDownFreeDiamonds works out the wait and drops the flag once
        // nothing is left of it.
        needUpdateRmbBtn = true;
    }
}

void bigMapView::countDownFreeDiamonds() {
    // With an interval of 300 s, say, and the last video 120 s ago, 180 s are left; zero or less
    // frees the button.
    const float left =
        float(qzt::Globle::AdForRmbInterval - platform::now().secondsSince(profile().m_lastWatchAdRmbTime));
    needUpdateRmbBtn = left > 0;
    m_watchBut->get<Button>().interactable = !needUpdateRmbBtn;
    Node& countdown = m_watchBut->child("txt_time").setActive(needUpdateRmbBtn);
    if (needUpdateRmbBtn) countdown.label().setText(qzt::Globle::GetTime(left));
}

void bigMapView::watch() {
    analytics().adEvent("ads_freediamonds");
    playRewardVideo({*this, &bigMapView::watchSuccess});
}

void bigMapView::watchSuccess() {
    // Added up rather than set, so a second video before the payment is not lost. The first timer
    // then pays for both and the second finds nothing owed.
    diamondsOwed_ += freeDiamonds;
    after(diamondDelay, &bigMapView::addMoney);
    shopAbout::instace->showSuccess({DAOJU_RMB, freeDiamonds});
    profile().m_lastWatchAdRmbTime = platform::now();
    ++profile().m_watchGqNum;
    // Must follow the count above, so that the last video allowed for the day hides the button.
    updateWatchAdRmb();
}

/// Pays for a watched video: after its delay, or when the map is left before that.
void bigMapView::addMoney() {
    if (diamondsOwed_ == 0) return;
    // The debt is set to 0 as it is paid, so no later call can pay it twice.
    profile().addDiamonds(std::exchange(diamondsOwed_, 0));
    profile().saveFile();
}

void bigMapView::showShop(int index) {
    // isShowShop works as a permission: it must be true for the shop to open and is used up by the
    // opening.
    if (!app().isShowShop || openShop_) return;
    app().isShowShop = false;
    openShop_ = shopView::open(m_shopView, node(), index, slideTime);
}

void bigMapView::showChengJiu() {
    playClick();
    tween::move(instantiate(m_cjView, node()).child(0), Vec2(0, 0), slideTime).ease(Ease::OutBack);
}

void bigMapView::showDailyTask() {
    playClick();
    popup::open(m_dailyTask, node(), growTime);
}

void bigMapView::showActiveCode() {
    playClick();
    popup::open(m_activeCode, node(), growTime);
}

void bigMapView::showLiBaoView(int index) {
    popup::openOffer(m_libao, index, node());
}

void bigMapView::selectCloth() {
    // exchange returns the old value, so only the first tap gets past this line.
    if (std::exchange(leaving_, true)) return;
    analytics().roomEnterMan();
    playClick();
    app().changMap(AllMap::CLOTH);
}

void bigMapView::clickMenu() {
    playClick();
    // A menu that is still sliding shut counts as shown, so a tap on it then closes it again
    // instead of reopening it.
    if (m_MenuTip->shown()) return closeMenu();
    tween::kill(*m_MenuTip);
    showMenu(true);
    tween::moveY(*m_MenuTip, menuOpenY, slideTime).ease(Ease::OutBack);
}

void bigMapView::closeMenu() {
    if (!m_MenuTip->shown()) return;
    tween::kill(*m_MenuTip);
    // The menu is hidden and the arrows swap only when the slide has ended.
    tween::moveY(*m_MenuTip, menuClosedY, slideTime).ease(Ease::InBack).then(*this, &bigMapView::showMenu, false);
}

void bigMapView::showMenu(bool open) {
    Node& menu = *m_MenuTip->setActive(open).parent()->parent();
    menu.child("shang").setActive(open);  // the arrow up
    menu.child("xia").setActive(!open);   // the arrow down
}

void bigMapView::save() {
    profile().saveFile();
}

void bigMapView::showExitPancel() {
    m_exitView->show().moveToFront();
}

void bigMapView::cancelExitPancel() {
    m_exitView->hide();
}

void bigMapView::sureExitPancel() {
    if (std::exchange(leaving_, true)) return;
    // Has to come before quit, while the notice can still be scheduled.
    showNotice();
    platform::services().shell.quit();
}

void bigMapView::showNotice() {
    app().scheduleEnergyNotice();
}
