/*
 * Runs the stage's pause panel with its booster tiles, the two sound switches, and the dialogs for
 * abandoning the stage or quitting the game. Opening slides the panel in, and the clock stops only
 * once it has arrived; closing sets the time scale back to 1 and then slides the panel out. The
 * animations run unscaled because they must move while the game's time stands still. useDj,
 * showDelPowerTip and closePausePancel act only while pauseOpen_ is set, and setPace keeps a
 * change of pace from undoing the exit dialog's own stop.
 */
#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "platform/services.hpp"
#include "shop/shop_screen.hpp"

namespace {

const Vec2 panelAway{0, 700};

Node& boosterTile(const Node& boosters, int booster) {
    return boosters.child("dj" + std::to_string(booster));
}

}  // namespace

void cantingView::showPausePancel() {
    playClick();
    pauseOpen_ = true;
    m_PausePancel->show();
    // The flag flips at each opening and its old value decides, so an ad is loaded at every second
    // one.
    if (std::exchange(isShowPauseG, !isShowPauseG)) adverts().LoadFullScreenVideoAd();
    showBoosterStock();

    Node& body = m_PausePancel->child(0).setPosition(panelAway);
    tween::kill(body);
    tween::move(body, Vec2(0, 0), 0.4f).ease(Ease::OutBack).unscaled().then(*this, &cantingView::setPace, 0.f);
}

// While the exit dialog is open the new scale is only stored: a pause panel that arrives then
// leaves 0 behind, and cancelExitPancel puts that 0 in force.
void cantingView::setPace(float timeScale) {
    timeScaleBeforeExit_ = timeScale;
    if (!m_exitView->active()) setTimeScale(timeScale);
}

void cantingView::showBoosterStock() {
    for (int booster = 0; booster < preLevelBoosterCount; ++booster) {
        boosterTile(*m_djPancel, booster).child("num").label().setNumber(profile().owned(booster));
        showPick(booster, profile().isBoosterActive(booster) || profile().boosterPick(booster));
    }
}

void cantingView::showPick(int booster, bool picked) {
    for (const char* mark : {"get", "getTwo"}) boosterTile(*m_djPancel, booster).child(mark).setActive(picked);
}

void cantingView::useDj(int i) {
    if (!pauseOpen_ || i < 0 || i >= preLevelBoosterCount) return;
    // A booster that is already active keeps its marks and cannot be unpicked.
    if (profile().isBoosterActive(i)) return showPick(i, true);
    if (profile().owned(i) <= 0) {
        m_PausePancel->hide();
        return showShop(shopView::boosterTab, true);
    }
    playClick();
    bool& picked = profile().boosterPick(i);
    // picked refers to the profile's own entry, so the flip is kept there; nothing is spent yet.
    picked = !picked;
    showPick(i, picked);
}

void cantingView::closePausePancel() {
    // A second tap while the panel slides out finds the flag cleared and does nothing.
    if (!std::exchange(pauseOpen_, false)) return;
    if (std::exchange(isShowFuHuoPancel, -1) != -1) showFuHuoDj(canting::instance->m_gqLimit);
    playClick();
    profile().reestDaoJuOnPlay();
    setTimeScale(1);

    Node& body = m_PausePancel->child(0);
    tween::kill(body);  // or a panel still sliding in would stop the game when it arrived
    tween::move(body, panelAway, 0.3f).unscaled().then(*this, [this] {
        m_PausePancel->hide();
        showActiveBoosters();
    });
}

void cantingView::stopClip() {
    playClick();
    app().isPlayBgMus = !app().isPlayBgMus;
    showSwitches();
    audioManager::instance->playBgMusic();
}

void cantingView::stopMusic() {
    playClick();
    app().isPlayClip = !app().isPlayClip;
    showSwitches();
}

void cantingView::showSwitches() {
    m_stopClip->setActive(!app().isPlayBgMus);
    m_stopMus->setActive(!app().isPlayClip);
}

void cantingView::showDelPowerTip() {
    if (!pauseOpen_) return;
    playClick();
    Node& body = m_PausePancel->child(0);
    body.child("mask").show();
    m_PausePancel->image().setEnabled(false);
    tween::scale(body.child("tip").show().setScale(0), 1, 0.2f)
        .ease(Ease::OutBack)
        .unscaled()
        .then(*this, &cantingView::setPace, 0.f);
}

void cantingView::closePowerTip() {
    playClick();
    Node& tip = m_PausePancel->child(0).child("tip");
    tween::scale(tip, 0, 0.2f).ease(Ease::InBack).unscaled().thenHide().then(*this, [this] {
        m_PausePancel->child(0).child("mask").hide();
        m_PausePancel->image().setEnabled(true);
    });
}

void cantingView::deletePower() {
    app().isShowWatch = false;
    analytics().gqFail(app().currentLevel(), app().m_curGqId, "中途退出");
    returnBigMapByCloseBut(false);
}

void cantingView::showShop(int index, bool isShow) {
    shopView::open(m_shopView, node(), index, 0.4f).isShowPause = isShow;
}

void cantingView::showExitPancel() {
    // A second call would store the dialog's own 0 as the scale to return to, and cancelling would
    // leave the game stopped.
    if (m_exitView->active()) return;
    timeScaleBeforeExit_ = engine().timeScale;
    setTimeScale(0);
    m_exitView->show().moveToFront();
}

void cantingView::cancelExitPancel() {
    setTimeScale(timeScaleBeforeExit_);
    m_exitView->hide();
}

void cantingView::sureExitPancel() {
    app().scheduleEnergyNotice();
    platform::services().shell.quit();
}
