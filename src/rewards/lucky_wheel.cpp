/*
 * Runs a spin of the wheel from its start to the paid prize, and the cool-down after it. The
 * outcome is drawn before the disc moves; once it stops, the prize is fixed in rewardType and
 * rewardNum and shown in a tip. Only when the tip has opened is the spin used up. The single and
 * the doubled claim share the flags getMoney and m_isDoubled, and whichever comes first counts as
 * the claim. Hiding the tip frees the wheel for the next spin.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "platform/services.hpp"
#include "rewards/activity_centre.hpp"

namespace {

constexpr float turnTime = 2;
// Must be a multiple of 360, so that the disc still stops at the drawn angle: 60 + 720 ends where
// 60 does.
constexpr float fullTurns = 720;
constexpr float faceChangeTime = 0.5f;
/// By the spins claimed today; the last holds from there on.
constexpr std::array coolDownMinutes{0, 1, 2, 3, 5};

}  // namespace

// m_RotateNum counts down, so 1 means that the last spin is still to be used.
bool activeViewManager::showDiamond() {
    return profile().m_RotateNum == 1;
}

void activeViewManager::watchStartRotate() {
    if (m_isClosing) return;
    playClick();
    playRewardVideo({*this, &activeViewManager::watchRotateSuccess});
}

void activeViewManager::watchRotateSuccess() {
    analytics().watchGuangGao("zhuanpan_xuanzhuan");
    startRotate();
}

void activeViewManager::startRotate() {
    if (m_isSpinning) return;
    playSound("au_SpinWin");
    m_get->show();
    m_hasGet->hide();
    if (profile().m_RotateNum < 1) return;

    // Stays set until hideSuccesTip, not just until the disc stops, so no new spin can start while
    // the tip is open.
    m_isSpinning = true;
    m_starBut->interactable = getMoney = m_isDoubled = false;
    const WheelStop stop = drawWheelStop(engine().random);
    m_curReward = stop.sector;
    tween::rotate(m_rotateGm->setRotation(0.f), stop.angle + fullTurns, turnTime).then(*this, [this] {
        logError("旋转结束");  // "the spin is over"
        m_starBut->interactable = true;
        getRewardByRotate();
    });
}

void activeViewManager::getRewardByRotate() {
    playSound("au_FoodOver");
    const choujiang& sector = wheelSectors.at(m_curReward);
    // Has to be read before useUpSpin lowers m_RotateNum. With one spin left, sector 1 gives 30 of
    // DAOJU_RMB; with more left, it gives 400 of DAOJU_COIN.
    rewardType = showDiamond() ? DAOJU_RMB : sector.prize.kind;
    rewardNum = showDiamond() ? sector.diamonds : sector.prize.amount;

    closeBut->setScale(0);
    m_hasGet->child("btn_double").show();
    openPopup(*m_rewardTip, 0.35f).then(*this, &activeViewManager::useUpSpin);
    Node& prize = m_rewardTip->child(0).child(0);
    showReward(prize.child("icon"), prize.child("num"), rewardType, rewardNum);
    m_rewardTip->child(0).child("name").label().setText(djName::item(rewardType));
}

void activeViewManager::useUpSpin() {
    --profile().m_RotateNum;
    updateTxt();
}

void activeViewManager::getRewardByoNE() {
    // A second tap finds getMoney already true and pays nothing.
    if (std::exchange(getMoney, true)) return;
    logError("得到单倍奖励");  // "took the single prize"
    m_get->hide();
    m_hasGet->show();
    getReward(1, !m_isDoubled);
    playAudio();
    after(0.25f, &activeViewManager::playAudio);
    after(0.5f, &activeViewManager::showCloseBut);
}

void activeViewManager::showCloseBut() {
    popIn(closeBut->show(), 0.5f);
}

void activeViewManager::watchGetDouble() {
    analytics().watchGuangGao("zhuanpan_double");
    playClick();
    playRewardVideo({*this, &activeViewManager::watchGetDoubleSuccess});
}

// Adds one more share instead of paying two at once. After a single claim getMoney is true, so
// this pays rewardNum again without counting a second claim; if it comes first, it counts the
// claim itself.
void activeViewManager::getDouble() {
    if (std::exchange(m_isDoubled, true)) return;
    m_hasGet->child("btn_double").hide();
    getReward(1, !getMoney);
    after(1.8f, &activeViewManager::hideSuccesTip);
}

void activeViewManager::getReward(int mul, bool isNeedAdd) {
    if (!isBooster(rewardType)) showBurst(rewardType == DAOJU_COIN ? m_getMoneyTx : m_getRmbTx, *m_rewardTip);
    profile().grant(rewardType, mul * rewardNum);
    if (!isNeedAdd) return;
    // The count picks the next cool-down and the time starts it; see updateCoolDown.
    ++profile().m_choujiangNum;
    profile().m_choujiangTime = platform::now();
    profile().saveFile();
}

void activeViewManager::hideSuccesTip() {
    // getDouble calls this after a delay, by which time the tip may already have been closed by
    // hand.
    if (!m_rewardTip->active()) return;
    playClick();
    m_rewardTip->hide();
    m_isSpinning = false;
    updateCirclePanel(true);
}

void activeViewManager::updateTxt() {
    const int spinsLeft = profile().m_RotateNum;
    m_starBut->interactable = spinsLeft > 0;
    m_shengyu->setText(spinsLeft > 0
                           ? fmt::format("{}{}/4)", localised("Finish with surprise( ", "完成每日转盘有惊喜("),
                                         SavedProfile::spinsPerDay - spinsLeft)
                           : localised("The rotate num have used.", "今日转盘次数已用完"));
}

void activeViewManager::updateCirclePanel(bool showAnim) {
    node().child(wheelPanel).child("Text").setActive(!showDiamond());
    if (!showDiamond()) return;
    Node& normal = m_rotateGm->child("Normal");
    if (!showAnim) {
        normal.hide();
        m_rotateGm->child("AllDiamond").show();
        return;
    }
    Tween* last = nullptr;
    // All the children shrink for the same time, so waiting for the last one waits for all.
    // "Normal" needs at least one child, or there is no tween to wait for.
    for (Node* prize : normal.children()) last = &popOut(*prize, faceChangeTime);
    last->then(*this, &activeViewManager::growDiamondFace);
}

void activeViewManager::growDiamondFace() {
    for (Node* prize : m_rotateGm->child("AllDiamond").show().children()) popIn(*prize, faceChangeTime);
    m_rotateGm->child("Normal").hide();
    effectStart = true;
    showDiamondRainEft();
}

void activeViewManager::updateCoolDown() {
    // Clamped to the table: 3 claims give 3 minutes, 4 or more give 5.
    const int claimed = std::clamp<int>(profile().m_choujiangNum, 0, coolDownMinutes.size() - 1);
    const int coolDown = coolDownMinutes[claimed] * 60;
    const double elapsed = platform::now().secondsSince(profile().m_choujiangTime);
    const bool isCooling = claimed > 0 && elapsed < coolDown;
    m_textRotateTime->node().parent()->setActive(isCooling);
    // Cutting off the fraction keeps the display from reaching 0 early: with 180 seconds to wait
    // and 179.5 gone, it still shows 1.
    if (isCooling) m_textRotateTime->setText(getStrTime(coolDown - int(elapsed)));
}
