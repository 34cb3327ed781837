/*
 * Runs a sauce machine whose two nozzles refill on their own, each with its own flag and timer. A
 * true flag means that the nozzle is still refilling, so both start empty. A tap spends one ready
 * portion by setting a flag again, and onFrame then counts that nozzle back up.
 */
#include "kitchen/sauce_machine.hpp"

#include <algorithm>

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
    if (m_timer) timerScale_ = collapseGauge(*m_timer);
}

void guojiangjiDevice::onFrame() {
    tuneWorkingSound(node());
    if (!isVal) return;
    if (cooksFast()) tarTime = fastRefillSeconds;
    if (isCanCreateOne) refill(*one, isCanCreateOne, timerOne);
    if (isCanCreateTwo) refill(*two, isCanCreateTwo, timerTwo);
    // Follows the refills, which may have cleared a flag, so the sound stops in the frame in which
    // the last nozzle is done.
    setWorkingSound(node(), isCanCreateOne || isCanCreateTwo);
    showWait();
}

// Like the freezer and the cone machine, it shows how long a tap must wait, so that one on an empty machine is not
// lost unseen.
void guojiangjiDevice::showWait() {
    if (!m_timer) return;
    const bool waiting = readyPortions() == 0;
    if (waiting) {
        popGauge(*m_timer, timerScale_);
        // Shows the nozzle that will be ready first: timers of 3 and 1 against a tarTime of 4 fill
        // the badge to 0.75.
        fillGauge(*m_timer, std::max(timerOne, timerTwo) / tarTime);
    } else if (waitShown_) {
        // Runs only in the frame in which the wait ends; repeated calls would restart the
        // shrinking each time.
        dismissGauge(*m_timer);
    }
    waitShown_ = waiting;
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
    // feedPlates stands last because it changes a dish. At least one nozzle is ready after these
    // checks, so the choice below hits a ready one: the first if it can, otherwise the second.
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
    // A portion already marked for removal must not feed a second dish.
    if (!node().doomed() && feedPlates(*m_SpawnPos, m_FoodId)) node().destroy();
}
