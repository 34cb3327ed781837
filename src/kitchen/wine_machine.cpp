/*
 * Fills glasses at a tap. After an opening wait, onFrame calls CreateJiusShui each frame, which
 * starts the pour, moves the gauge and ends in finishPour. That puts a glass on the holder, hands
 * it a pointer to this tap and clears isCanCreate, which stops the pouring. Another full pour
 * needs both isCanCreate and isPlay to be true again, since beginPour is skipped without the
 * latter.
 */
#include "kitchen/wine_machine.hpp"

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/upgrades.hpp"

using namespace kitchen;

namespace {

constexpr float firstPourAt = 4;
constexpr float fastPourSeconds = 1.1f, fastAnimationSpeed = 5;
constexpr float quickGauge = 0.25f;

}  // namespace

void jiushuiDevice::onStart() {
    if (isUp) return;
    node().child("jiuping/water").image().setSprite("UI/food1/i_1_" + std::to_string(ingredientLevel(m_id)));
    // m_deviceId counts from 0, so at level 2 the taps 0 and 1 stay and tap 2 is hidden.
    if (!isUnlocked(m_id) || m_deviceId >= applianceLevel(DEVICE_HONGJIUJI)) node().hide();
    createTime = float(m_createTime.at(applianceLevel(m_deviceType) - 1)) - costumeSeconds();
}

void jiushuiDevice::onFrame() {
    if (isUp) return;
    m_readyTime += frameTime();
    // m_readyTime is not reset here, so this wait comes once and not before each pour.
    if (m_readyTime <= firstPourAt) return;
    node().child("tem").hide();
    CreateJiusShui();
}

void jiushuiDevice::CreateJiusShui() {
    if (!isCanCreate) return;
    // The exchange clears the flag while reading it, so the sound and the clip start on the first
    // frame of a pour only.
    if (std::exchange(isPlay, false)) beginPour();
    timer += frameTime();
    // Chosen anew each frame, so a booster that starts 2 s into a pour ends it at once, 2 being
    // more than 1.1. The speed of the animation is fixed in beginPour.
    const float seconds = cooksFast() ? fastPourSeconds : createTime;
    popGauge(*m_timer, Vec3(1), Ease::OutBack, quickGauge);
    fillGauge(*m_timer, timer / seconds);
    if (timer > seconds) finishPour();
}

void jiushuiDevice::showPouring(bool pouring) const {
    m_jiuping->setActive(!pouring);
    m_ske->node().setActive(pouring);
}

void jiushuiDevice::beginPour() {
    playSound(cooksFast() ? "au_RedWineQuick" : "au_RedWine");
    showPouring(true);
    startClip(*m_ske, std::to_string(ingredientLevel(m_id)), false);
    m_ske->speed = cooksFast() ? fastAnimationSpeed : 1;
}

void jiushuiDevice::finishPour() {
    // Pours made under the booster do not count towards the achievement.
    if (!cooksFast()) profile().getAchieve(ACHNOCANTING_HONGJIU, 1);
    dismissGauge(*m_timer, Ease::OutQuad, quickGauge);
    showPouring(false);
    instantiate(go, *m_deviceJiuBei).stretch().get<jiushui>().m_baseDevice = this;
    isCanCreate = false;
    timer = 0;
}

void jiushuiDevice::click() {
    for (const Ref<Node>& holder : m_pawn) {
        if (!holder->shown() || holder->childCount() == 0) continue;
        jiushui& glass = holder->child(0).get<jiushui>();
        // A glass that is already leaving is passed over, and the search goes on to the next
        // holder.
        if (!glass.isLeaving()) return glass.Click();
    }
}
