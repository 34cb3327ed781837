/*
 * Runs a miso pot as a loop without taps: Reset clears the state, onFrame closes the lid and
 * counts up, and finishBowl puts out a bowl and stops the count. The bowl keeps a link to its pot
 * and calls Reset after it is served, which starts the next round.
 */
#include "kitchen/miso_pot.hpp"

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/upgrades.hpp"

using namespace kitchen;

namespace {

constexpr float fastCookSeconds = 1.2f;
constexpr float lidSeconds = 0.55f;
const LidPose lidClosed{{0, 19.3f}, 0, 1};
const LidPose lidAway{{56.4f, 49.8f}, -108, 0};

}  // namespace

std::string misoPicture() {
    return "UI/food4/i_27_" + std::to_string(ingredientLevel(FOODTYPE_DOUFUTANG));
}

void doufutangDevice::onStart() {
    node().setActive(applianceLevel(DEVICE_DOUFUTANGJINum) >= m_unloclLv);
    node().image().setSprite(misoPicture());
    m_tarTimer = workSecondsInCostume(DEVICE_DOUFUTANGJI);
    // Must come before Reset, whose tween grows the gauge from the zero scale set here.
    collapseGauge(*m_timerGm);
    Reset();
    m_tx_sheng->hide();
}

void doufutangDevice::Reset() {
    m_tx_shu->hide();
    node().child("click").takesTouches = true;
    isResetAnim = isReady = false;
    timer = 0;
    tween::kill(*m_timerGm);
    tween::scale(m_timerGm->show(), 1, gaugeSeconds);
}

void doufutangDevice::onFrame() {
    if (cooksFast()) m_tarTimer = fastCookSeconds;
    if (isReady) return;
    // True only on the first frame after Reset, so the lid closes once for each bowl.
    if (!std::exchange(isResetAnim, true)) closeLid();
    timer += frameTime();
    fillGauge(*m_timerGm, timer / m_tarTimer);
    if (timer > m_tarTimer) finishBowl();
}

void doufutangDevice::closeLid() {
    swingLid(m_gaizi->show(), lidClosed, lidSeconds).then(*this, &doufutangDevice::rattleLid);
}

void doufutangDevice::rattleLid() {
    // The shake starts once the lid has closed but lasts the whole cooking time, so it outlives
    // the cooking: at 1.2 s it would end near 1.75 s. The swingLid call in finishBowl kills it.
    tween::shakeRotation(*m_gaizi, m_tarTimer, {.strength = {0, 0, 5}, .fadeOut = false});
    m_tx_sheng->show();
}

void doufutangDevice::finishBowl() {
    isReady = true;
    m_tx_sheng->hide();
    m_tx_shu->show();
    swingLid(*m_gaizi, lidAway, lidSeconds);
    node().child("click").takesTouches = false;
    instantiate(m_template, node()).get<doufutang>().m_baseDevice = this;
    dismissGauge(*m_timerGm, Ease::OutQuad);
}
