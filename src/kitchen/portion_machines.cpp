/*
 * Runs the freezer and the stock kettle, which share one cycle. A tap on an empty machine calls
 * startRefill, onFrame then moves the timer through advanceRefill, and finishRefill restores the
 * full count. Taps on a filled machine go through givePortion until the count is back at zero. The
 * subclasses add their clips, pictures and tutorial steps, choosing the clip by comparing the
 * timer with the target time.
 */
#include "kitchen/portion_machines.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/upgrades.hpp"
#include "level/level_controller.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {

constexpr float fastRefillSeconds = 1;

constexpr float freezerWindUp = 0.5f, freezerWindDown = 0.5f;
constexpr float watchedFreezeSeconds = 3, firstLevelFreezeSeconds = 7;
/// The sub-step of the first lesson at which the player waits for the freezer.
constexpr int firstScoopSubStep = 3;

constexpr float kettleWindUp = 0.65f, kettleWindDown = 0.8f;
constexpr float lessonSimmerSeconds = 1.5f;
constexpr int firstLobsterLevel = 43;

}  // namespace

void PortionMachine::setUp() {
    // Keeps the gauge's scale from the scene, because showGauge needs it to grow the gauge back.
    m_initScale = collapseGauge(*timer_gm);
    m_targetTime = workSecondsInCostume(m_type);
    m_tarNum = portions(m_type);
}

void PortionMachine::startRefill() {
    // The timer is left alone, so further taps during a refill neither restart nor hasten it.
    isCreate = isChick = true;
}

bool PortionMachine::givePortion() {
    // The count drops only after a dish has accepted the portion; a refused one stays in the
    // machine.
    if (!feedPlates(*m_SpawnPos, id)) {
        logNoPlateFound();
        return false;
    }
    --m_curNum;
    return true;
}

bool PortionMachine::advanceRefill() {
    if (!canting::instance->m_isStart) return false;
    // Comes after any target time the subclass has set this frame, so fast cooking wins over it.
    if (cooksFast()) m_targetTime = fastRefillSeconds;
    if (!isRefilling()) return false;
    fillGauge(*timer_gm, timer / m_targetTime);
    timer += frameTime();
    // False while no time has passed yet, so a refill begun while the frame time is zero shows
    // nothing.
    return timer > 0;
}

void PortionMachine::showGauge() const {
    popGauge(*timer_gm, m_initScale);
}

void PortionMachine::finishRefill() {
    isCreate = isChick = false;
    m_curNum = m_tarNum;
    timer = 0;
    playSound("au_FoodOver");
    dismissGauge(*timer_gm);
}

void bingguiDevice::onStart() {
    setUp();
    m_ske = node().child(fmt::format("ske{}", applianceLevel(DEVICE_BINGGUI))).show().rig();
}

void bingguiDevice::CreateFood() {
    // Early in the first lesson the tap is dropped whole, without sound or refill.
    if (tutor().m_curStep == lesson::firstSundae && tutor().m_teachNum <= 1) return;
    playSound("au_Food");
    advanceLessonAt({{lesson::firstSundae, 2}, {lesson::firstSundae, firstScoopSubStep}});
    if (m_curNum <= 0) return startRefill();
    if (!givePortion()) return;
    profile().getAchieve(ACHNOCANTING_BINGJILING, 1);
    if (m_curNum == 0) startClip(*m_ske, "4", false);
}

void bingguiDevice::onFrame() {
    const bool isFirstLesson = tutor().m_curStep == lesson::firstSundae;
    if (isFirstLesson && !profile().isStepFinished(lesson::firstSundae)) {
        // While the first lesson is unfinished, the freezer takes 3 s at the sub-step where the
        // player waits for it and 7 s at the others.
        m_targetTime = tutor().m_teachNum == firstScoopSubStep ? watchedFreezeSeconds : firstLevelFreezeSeconds;
    }
    tuneWorkingSound(node());
    if (advanceRefill()) churn();
}

void bingguiDevice::churn() {
    if (timer < freezerWindUp) {
        setWorkingSound(node(), true);
        showGauge();
        keepClip(*m_ske, "5", false);
    } else if (timer < m_targetTime - freezerWindDown) {
        // With a target of 3 s, clip 5 starts at once and clip 1 loops from 0.5 s. From 2.5 s to 3
        // s no branch applies and clip 1 runs on; past 3 s the freezer is full. With the fast
        // target of 1 s, the middle branch is never reached, as 1 - 0.5 equals the wind-up.
        keepClip(*m_ske, "1", true);
    } else if (timer > m_targetTime) {
        becomeFull();
    }
}

void bingguiDevice::becomeFull() {
    finishRefill();
    keepClip(*m_ske, "2", false);
    setWorkingSound(node(), false);
    if (tutor().at(lesson::firstSundae, firstScoopSubStep) && tutor().guidePending()) showGuide();
}

void tangliaoji::onStart() {
    if (isHide && app().currentLevel() < firstLobsterLevel) node().hide();
    setUp();
    logError("当前事件是:{}", m_targetTime);  // "the present time is"
    logError("当前数量是:{}", m_tarNum);      // "the present number is"
    node().image().setSprite(fmt::format("UI/food3/{}_{}_d", int(id), applianceLevel(m_type)));
}

void tangliaoji::CreateFood() {
    using namespace lesson;
    advanceLessonAt({{lobster, 1}, {lobster, 2}, {lobster, 3}});
    playSound("au_Food");
    advanceLessonAt({{seafood, 4}, {seafood, 2}, {carrot, 1}, {carrot, 3}});
    if (m_curNum <= 0) {
        // An empty kettle shows no stock; simmer brings the picture back when the refill begins.
        m_image->hide();
        startRefill();
    } else if (givePortion() && m_curNum == 0) {
        m_image->hide();
    }
}

void tangliaoji::onFrame() {
    // Set anew each frame, so the shorter lesson time applies only while that lesson runs.
    m_targetTime = lessonRunsFrom(lesson::carrot, 4) ? lessonSimmerSeconds : workSecondsInCostume(m_type);
    if (advanceRefill()) simmer();
}

void tangliaoji::simmer() {
    if (timer < kettleWindUp) {
        m_image->show();
        showGauge();
        m_ske->node().show();
        keepClip(*m_ske, "1", true);
    } else if (timer < m_targetTime - kettleWindDown) {
        keepClip(*m_ske, "2", true);
    } else if (timer > m_targetTime) {
        becomeFull();
    }
}

void tangliaoji::becomeFull() {
    m_image->show();
    m_ske->node().show();
    startClip(*m_ske, "3", true);
    // Clip 3 loops, so the rig has to be hidden by a delayed call.
    after(0.5f, &tangliaoji::hideSke);
    finishRefill();
}

void tangliaoji::hideSke() {
    m_ske->node().hide();
}
