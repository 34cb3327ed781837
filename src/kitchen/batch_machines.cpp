/*
 * Runs two machines that make food in batches: the first starts with a batch under way, the second
 * waits for click. In both, isCanCreate gates the work: while it is set, timer grows towards
 * createTime and drives the gauge, and finishBatch creates the items, clears the flag and zeroes
 * the timer. onStart has to run before the first frame, since it collapses the gauge and keeps the
 * scale that popGauge later needs. Each item gets a link back to the machine that made it.
 */
#include "kitchen/batch_machines.hpp"

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/served_items.hpp"
#include "kitchen/upgrades.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {

/// A batch that the tutorial is waiting for takes no longer than this.
constexpr float lessonSeconds = 2;
constexpr float fastConeSeconds = 1, fastJuiceSeconds = 1.5f;
constexpr float juicerWarmUp = 3, juicerWindUp = 0.6f;
constexpr int firstJuiceLevel = 40;

}  // namespace

void yuantongji::onStart() {
    constexpr std::array clipsByLevel{"loading", "loading3", "loading2"};
    m_inttScale = collapseGauge(*tm);
    // Level 1 plays "loading", level 2 "loading3" and level 3 "loading2"; at() throws for a level
    // outside 1 to 3.
    startClip(tx->rig(), clipsByLevel.at(ingredientLevel(FOODTYPE_YUANTONGBINGJILING) - 1), true);
    for (int i = 0; i < int(mask.size()); ++i) mask[i]->setActive(i < applianceLevel(device));
    createTime = workSeconds(device);
    node().image().setSprite("UI/food2/7_" + std::to_string(applianceLevel(DEVICE_YUANTONGJIQI)) + "_d");
}

void yuantongji::onFrame() {
    tuneWorkingSound(node());
    choosePace();
    if (!isCanCreate) return;
    timer += frameTime();
    // Checked before the gauge is touched, so that the frame that dismisses the gauge does not pop
    // it up again.
    if (timer >= createTime) return finishBatch();
    setWorkingSound(node(), true);
    tx->show();
    popGauge(*tm, m_inttScale);
    fillGauge(*tm, timer / createTime);
}

// Outside the two lessons createTime keeps its last value. In the first sundae lesson sub-step 3
// still takes 2 seconds and sub-step 4 the normal time. The fast pace is set last, so it wins over
// the lesson's.
void yuantongji::choosePace() {
    if (tutor().m_curStep == lesson::firstSundae || tutor().m_curStep == lesson::toppings) {
        const int lastHurriedSubStep = tutor().m_curStep == lesson::firstSundae ? 3 : 2;
        createTime =
            tutor().m_teachNum <= lastHurriedSubStep && !tutor().isCompleete ? lessonSeconds : workSeconds(device);
    }
    if (cooksFast()) createTime = fastConeSeconds;
}

void yuantongji::finishBatch() {
    tx->hide();
    dismissGauge(*tm, Ease::InBack, 0.4f);
    setWorkingSound(node(), false);
    for (int place = 0; place < applianceLevel(DEVICE_YUANTONGJIQI); ++place) addCone(place);
    isCanCreate = false;
    timer = 0;
    playSound("au_FoodOver");
}

void yuantongji::addCone(int place) {
    profile().getAchieve(ACHNOCANTING_YUANTONGBINGJILING, 1);
    Node& cone = instantiate(yuantong, *createPawn.at(place));
    // The leading :: is needed because the member template of the same name hides the component
    // type.
    cone.get<::yuantong>().baseDevice = this;
    // Later places grow more slowly: place 0 takes 0.3 seconds, place 2 takes 0.5.
    tween::scale(cone.setScale(0), 1, 0.3f + 0.1f * float(place)).ease(Ease::OutBack);
    ++curNum;
}

void xiguaji::onStart() {
    m_initScale = collapseGauge(*m_timeGm);
    ske = node().child(std::to_string(applianceLevel(DEVICE_ZHAZHIJI))).show().rig();
    createTime = workSecondsInCostume(DEVICE_ZHAZHIJI);
    mainNum = portions(DEVICE_ZHAZHIJI);
}

void xiguaji::click() {
    advanceLessonAt({{lesson::seafood, 6}});
    isCanCreate = true;
}

// A tap during the first three seconds is not lost: it sets isCanCreate, and the batch starts once
// the warm-up is over.
void xiguaji::onFrame() {
    tuneWorkingSound(node());
    startTimer += frameTime();
    isStart = startTimer > juicerWarmUp;
    if (isStart) createFood();
}

void xiguaji::createFood() {
    if (!isCanCreate) return;
    choosePace();
    timer += frameTime();
    if (timer > createTime) return finishBatch();
    setWorkingSound(node(), true);
    popGauge(*m_timeGm, m_initScale);
    fillGauge(*m_timeGm, timer / createTime);
    keepClip(*ske, timer < juicerWindUp ? "1" : "2", true);
}

// The reverse of the cone machine's order: in the seafood lesson the last line overwrites the fast
// pace.
void xiguaji::choosePace() {
    if (cooksFast()) createTime = fastJuiceSeconds;
    if (tutor().m_curStep != lesson::seafood) return;
    createTime = lessonRunsFrom(lesson::seafood, 5) ? lessonSeconds : workSecondsInCostume(DEVICE_ZHAZHIJI);
}

void xiguaji::finishBatch() {
    setWorkingSound(node(), false);
    isCanCreate = false;
    m_curNum = mainNum;
    timer = 0;
    dismissGauge(*m_timeGm);
    startClip(*ske, "kong", true);
    // Glasses left from the last batch stay. With three places and one glass left, two are added,
    // and m_curNum is 3 either way.
    for (int i = 0; i < mainNum; ++i) {
        if (pawn->child(i).childCount() == 0) addGlass(pawn->child(i));
    }
    playSound("au_FoodOver");
}

void xiguaji::addGlass(Node& place) {
    showGuideAt(firstJuiceLevel, {lesson::seafood, 7});
    profile().getAchieve(ACHNOCANTING_XIGUAZHI, 1);
    Node& glass = instantiate(m_template, place.show());
    glass.get<xiguazhi>().m_baseDevice = this;
    // Unscaled, because the guide that points at it pauses the game.
    tween::scale(glass.setScale(0.4f), 1, 0.3f).ease(Ease::OutBack).unscaled();
}
