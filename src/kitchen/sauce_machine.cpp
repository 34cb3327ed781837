#include "kitchen/sauce_machine.hpp"

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/upgrades.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {
constexpr float fastRefillSeconds = 1;
}

void guojiangjiDevice::onStart() {
    tarTime = workSeconds(DEVICE_GUOJIANGJI);
    isVal = isUnlocked(id);
    one->node().setActive(isVal);
    two->node().setActive(isVal);
    node().child("lockImage").setActive(!isVal);
}

void guojiangjiDevice::onFrame() {
    tuneWorkingSound(node());
    if (!isVal) return;
    if (cooksFast()) tarTime = fastRefillSeconds;
    if (isCanCreateOne) refill(*one, isCanCreateOne, timerOne);
    if (isCanCreateTwo) refill(*two, isCanCreateTwo, timerTwo);
    setWorkingSound(node(), isCanCreateOne || isCanCreateTwo);
}

void guojiangjiDevice::refill(Rig& nozzle, bool& isRefilling, float& timer) {
    timer += frameTime();
    isRefilling = timer < tarTime;
    if (isRefilling) {
        nozzle.speed = 1 / tarTime;  // The clip lasts a second, so the tube is as good as a gauge.
        keepClip(nozzle, animName + "1", false);
    } else {
        timer = 0;
        nozzle.speed = 1;
        startClip(nozzle, animName + "2", false);
    }
}

void guojiangjiDevice::clickDown() {
    playSound("au_Food");
    advanceLessonAt({{lesson::firstSundae, 4}});
    if (!isVal || readyPortions() == 0 || !feedPlates(*m_SpawnPos, id)) return;
    (isCanCreateOne ? isCanCreateTwo : isCanCreateOne) = true;
}

void guojiangjiDevice::clickDowns() {
    GlobeMethod::ClickDown(node(), Pressable::seconds, Pressable::machineSwell, Pressable::machineSwell);
}

void guojiangjiDevice::clickUps() {
    GlobeMethod::ClickUp(node(), Pressable::seconds, Pressable::machineSwell, 1);
}

void guojiang::onStart() {
    node().setActive(isUnlocked(m_FoodId));
}

void guojiang::Click() {
    if (!node().doomed() && feedPlates(*m_SpawnPos, m_FoodId)) node().destroy();
}
