// A cooked item's first frame, and what taps do to it.

#include "kitchen/cooked_item.hpp"

#include <fmt/core.h>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/pressable.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/upgrades.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {

// Sets a cooked item up and decides what a tap does to it from its state. onCreate fixes the
// starting state and picture, onStart reads the times for the ingredient's level and connects the
// animation to changeState, and onFrame then runs one of two cooking paths while isHavaMoreState
// holds. Click moves done food to a plate, offers plated food to the customers, and bins burnt or
// plated food on a double tap. Once leave has set isLeaving_, presses and taps are ignored while
// the item flies off.
constexpr int noodleLooks = 3;
/// Whatever the step, this sub-step ends with a tap on any dish.
constexpr int lastServingSubStep = 7;

// DEVICE_NONE means that no appliance sets a cooking time, and onStart then leaves time_shu as it
// was.
DeviceType cookerOf(shicaiType base) {
    switch (base) {
        case FOODTYPE_NIUPAI: return DEVICE_KAOROUJIA;
        case FOODTYPE_YIMIAN: return DEVICE_MIANGUO;
        case FOODTYPE_HAIYU:
        case FOODTYPE_LONGXIA: return DEVICE_ZHUGUO3;
        default: return DEVICE_NONE;
    }
}

/// The sushi bar has no task for it and does not count towards the general one.
void reportDiscard() {
    constexpr std::array tasks{DAILYTARGET_ONE_DIUQI, DAILYTARGET_TWO_DIUQI, DAILYTARGET_THR_DIUQI};
    if (restaurant() == RESTAURANT_TYPE_SHOUSI) return;
    profile().getDailyTask(DAILYTARGET_DIUQI10, 1);
    // The table begins with RESTAURANT_TYPE_BINGJILING at index 0. The return above has to come
    // first, because the sushi bar has no entry here.
    profile().getDailyTask(tasks.at(restaurant() - RESTAURANT_TYPE_BINGJILING), 1);
}

}  // namespace

// The template must list at least one state, or at(0) throws. The two foods named here start on a
// plate and never go through moveToPlate.
void zhushi::onCreate() {
    m_curFoodState = m_foodState.at(0);
    setImage(m_curStateID);
    if (m_shicaiType == FOODTYPE_BINGJILINGBEI || m_shicaiType == FOODTYPE_MIFAN) startPlated();
}

void zhushi::onStart() {
    m_curInitScale = collapseGauge(gauge());
    // Level 1 reads entry 0, so the list needs an entry for each level that the ingredient can
    // reach.
    time_hu = float(m_timeHu.at(level() - 1));
    if (const DeviceType cooker = cookerOf(m_shicaiType); cooker != DEVICE_NONE) {
        time_shu = workSecondsInCostume(cooker);
    }
    // Has to come before the connection below, because it may replace m_skele, and changeState
    // must listen to the rig in use.
    chooseAnimation();
    if (m_skele) m_skele->completed.add(*this, &zhushi::changeState);
}

void zhushi::chooseAnimation() {
    if (isLongxiaOrYu) m_skele = node().child(fmt::format("tangr_{}", level())).show().rig();
    if (m_shicaiType != FOODTYPE_YIMIAN) return;
    for (int look = 1; look <= noodleLooks; ++look) {
        Node& animation = node().child(fmt::format("skele{}", look));
        // Levels above 3 share the last look: level 4 gives min(4, 3) = 3, so skele3 is on and the
        // other two are off.
        animation.setActive(look == std::min(level(), noodleLooks));
        if (animation.active()) m_skele = animation.rig();
    }
}

void zhushi::onFrame() {
    // Counted before the early return, because food that does not cook can be double-tapped too.
    m_doubleClickTimer += frameTime();
    if (!isHavaMoreState) return;
    followCookingSound();
    isLongxiaOrYu ? cookInPot() : cookOnStove();
}

void zhushi::followCookingSound() {
    // Relies on the order of FoodState: the states before FOOD_STATE_SHU are those in which the
    // food still cooks.
    isEnable = !isGive && m_curFoodState < FOOD_STATE_SHU;
    tuneWorkingSound(node());
    setWorkingSound(node(), isEnable);
}

void zhushi::setImage(int index) {
    constexpr std::array looks{"sheng", "shu", "hu"};
    // An index outside 0 to 2, such as noPicture, leaves the present sprite alone, so callers may
    // pass m_curStateID unchecked.
    if (index < rawPicture || index > burntPicture) return;
    node().image().setSprite(fmt::format("UI/food1/{}_{}_{}", looks[index], int(m_shicaiType), level()));
}

void zhushi::completeAnim() {
    auto* animator = node().tryGet<Animator>();
    if (!animator) return;
    for (const char* flag : {"isBingjiling", "isyimian", "ismifan"}) animator->setFlag(flag, false);
}

bool zhushi::isEmptyCup() const {
    return m_curFood.size() == 1 && m_curFood[0] == FOODTYPE_BINGJILINGBEI;
}

int zhushi::level() const {
    return ingredientLevel(m_shicaiType);
}

Node& zhushi::gauge() const {
    return node().child("timer");
}

// Pot food is a direct child of its pot, while stove food sits in a holder inside its place, one
// level further down. The answer holds only until moveToPlate changes the parent.
Node& zhushi::slot() const {
    Node& holder = *node().parent();
    return isLongxiaOrYu ? holder : *holder.parent();
}

void zhushi::hideSlotEffects() const {
    slot().child("tx").hide();
    slot().child("tx_2").hide();
}

void zhushi::clickDown() {
    constexpr float swell = 0.1f;
    if (isEmptyCup() || isLeaving_) return;
    GlobeMethod::ClickDown(node(), Pressable::seconds, node().scale().x + swell, Pressable::itemSwell);
}

void zhushi::clickUp() {
    if (isEmptyCup() || isLeaving_) return;
    GlobeMethod::ClickUp(node(), Pressable::seconds, node().scale().x, 1);
}

void zhushi::Click() {
    if (isLeaving_) return;
    // Comes before the empty cup check, so that a tap on an empty cup can still advance a lesson.
    advanceLessonsOfAnyTap();
    if (isEmptyCup()) return;
    advanceLessonsOfFood();
    playSound("au_Food");
    if (m_curFoodState == FOOD_STATE_HU) tapBurnt();
    if (m_curFoodState == FOOD_STATE_SHU) isGive ? tapPlated() : moveToPlate();
}

void zhushi::advanceLessonsOfAnyTap() const {
    advanceLessonAt({{lesson::lobster, 4}});
    if (tutor().m_curStep == lesson::discarding && tutor().m_curGm) tutor().addSteNumTwo();
    advanceLessonAt({{lesson::firstSundae, 5}, {lesson::sideDish, 2}, {lesson::sideDish, 4}});
    if (tutor().m_curStep == lesson::pepperSauce) tutor().addSteNumTwo();
}

void zhushi::advanceLessonsOfFood() const {
    using namespace lesson;
    if (m_shicaiType == FOODTYPE_NIUPAI) advanceLessonAt({{steak, 3}});
    if (m_shicaiType == FOODTYPE_HAIYU) {
        advanceLessonAt({{seafood, 3}, {seafood, 4}, {seafood, 5}, {carrot, 2}, {carrot, 5}});
    }
    advanceLessonAt({{lobster, 2}});
    if (m_shicaiType == FOODTYPE_YIMIAN) advanceLessonAt({{steak, 6}, {pasta, 2}});
    if (tutor().at(steak, 4) || tutor().m_teachNum == lastServingSubStep) tutor().addSteNumTwo();
}

// Each call restarts the window, whatever it returns. Taps at 1.0 and 1.3 seconds are 0.3 apart,
// so the second one counts as double; at 1.5 it would not.
bool zhushi::countDoubleTap() {
    return std::exchange(m_doubleClickTimer, 0.f) < doubleTapSeconds;
}

void zhushi::tapBurnt() {
    hideSlotEffects();
    if (!countDoubleTap()) return;
    // Stops onFrame from cooking on; otherwise smoke() would turn the smoke back on in the next
    // frame.
    isHavaMoreState = false;
    if (m_baseFood == BaseFood_MIANTIAO) showBurntNoodles();
    throwAway();
    tween::moveWorld(node(), canting::instance->lajitong->worldPosition(), 0.4f).thenDestroy();
}

// The first tap of a pair is also an offer. If a customer takes the dish, isLeaving_ makes Click
// ignore the second tap, so a served dish cannot be binned.
void zhushi::tapPlated() {
    if (countDoubleTap()) {
        throwAway();
        tween::moveWorld(node(), canting::instance->lajitong->worldPosition(), 0.2f).ease(Ease::OutSine).thenDestroy();
    } else if (canting::instance->getFood(node(), dishId())) {
        leave();
        if (m_shicaiType == FOODTYPE_BINGJILINGBEI) hidPourTx();
        node().child("panzi").show();
    }
}

/// Taps go through it from now on, to whatever it flies over.
void zhushi::leave() {
    isLeaving_ = true;
    node().takesTouches = false;
    node().child("touch").hide();
}

void zhushi::throwAway() {
    leave();
    reportDiscard();
    canting& stage = *canting::instance;
    stage.isDiuQi = true;
    stage.doStopThing(GQLIMIT_DIULAJI);
    stage.m_cantingView->showLaji();
    // Ends a pop that is still running, so that it does not work against the shrinking. Callers
    // start the flight to the bin after this call, or it would be ended as well.
    tween::kill(node());
    tween::scale(node(), Vec3(0.3f, 0.3f, 1), 0.2f);
}

void zhushi::showBurntNoodles() const {
    for (int look = 1; look <= noodleLooks; ++look) node().child(fmt::format("skele{}", look)).hide();
    node().child(fmt::format("hu_{}", ingredientLevel(FOODTYPE_YIMIAN))).show();
}
