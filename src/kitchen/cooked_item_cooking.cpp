// A cooked item on the heat: raw, almost done, done, about to burn, burnt.

#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/displays.hpp"
#include "kitchen/lessons.hpp"
#include "kitchen/upgrades.hpp"
#include "level/level_controller.hpp"
#include "tutorial/tutorial_director.hpp"

using namespace kitchen;

namespace {

// Seconds on the heat.
constexpr float fastDoneFromRaw = 1.2f;
// Moves food on the heat through its states, one frame at a time, with m_curFoodState as the
// present state. On the stove it goes from raw through almost done, done and about to burn to
// burnt; in the pot it goes from done straight to burnt. timer runs on through raw and almost
// done, because time_shu covers both, then restarts when the food is done and again when it has
// waited too long. The burnt state lasts until the item is thrown away.
constexpr float fastDone = 1;
constexpr float quickSear = 1.33f;
constexpr float lastStretch = 1.6f;
constexpr float sinksIntoPot = 0.67f;

constexpr float fastAnimationSpeed = 2;

void showStoveGuides() {
    showGuideAt(20, {lesson::steak, 2});
    showGuideAt(20, {lesson::steak, 6});
    showGuideAt(22, {lesson::sideDish, 2});
    showGuideAt(25, {lesson::pasta, 2});
    showGuideAt(27, {lesson::pepperSauce, 2});
}

void showPotGuides() {
    showGuideAt(40, {lesson::seafood, 3});
    showGuideAt(41, {lesson::carrot, 2});
    showGuideAt(43, {lesson::lobster, 2});
}

}  // namespace

void zhushi::cookOnStove() {
    // Clips are named after the number of the state, which is what changeState compares against.
    keepClip(*m_skele, std::to_string(m_curFoodState), true);
    if (isGive) return;
    timer += frameTime();
    switch (m_curFoodState) {
        case FOOD_STATE_SHENG: return stayRawOnStove();
        case FOOD_STATE_KUAISHU:
            if (finishesCooking()) becomeDone();
            return;
        case FOOD_STATE_SHU:
            // Undoes the doubled speed that finishesCooking sets while cooking is fast.
            m_skele->speed = 1;
            announceDone();
            if (!waitsTooLong()) return;
            m_curFoodState = FODD_STATE_KUAIHU;
            // Food that began at rawPicture has index 1 when done and 2 here, so it already looks
            // burnt while about to burn. burnOnStove then moves the index to 3, which has no
            // picture.
            return setImage(++m_curStateID);
        case FODD_STATE_KUAIHU:
            // Pasta boils over first, and burns when that animation ends.
            if (m_shicaiType == FOODTYPE_NIUPAI) burnOnStove();
            return;
        default: return smoke();
    }
}

// Fast cooking skips the almost done state: raw food turns done at 1.2 seconds. At the normal pace
// finishesCooking takes over for the rest of time_shu.
void zhushi::stayRawOnStove() {
    popGauge(gauge(), m_curInitScale);
    showProgress();
    if (!cooksFast()) {
        if (timer >= almostDoneAt()) m_curFoodState = FOOD_STATE_KUAISHU;
    } else if (timer >= fastDoneFromRaw) {
        becomeDone();
    }
}

// With a time_shu of 6 the state changes at 6 - 1.6 = 4.4 seconds. Level 2, and level 3 of
// FOODTYPE_YIMIAN, change at 1.33 whatever time_shu is.
float zhushi::almostDoneAt() const {
    const bool searsQuickly = level() == 2 || (level() == 3 && m_shicaiType == FOODTYPE_YIMIAN);
    return searsQuickly ? quickSear : time_shu - lastStretch;
}

// Both the state and the clip are checked, so that the end of an earlier state's clip does not
// burn the food too soon.
void zhushi::changeState(const std::string& clip) {
    const bool boiledOver = m_curFoodState == FODD_STATE_KUAIHU && clip == std::to_string(FODD_STATE_KUAIHU);
    if (boiledOver && m_shicaiType == FOODTYPE_YIMIAN) burnOnStove();
}

void zhushi::burnOnStove() {
    m_curFoodState = FOOD_STATE_HU;
    ++m_curStateID;
    profile().getDailyTask(DAILYTARGET_SHAOJIAO10, 1);
    reportBurnt();
}

void zhushi::cookInPot() {
    if (isGive) return;
    timer += frameTime();
    if (!std::exchange(isReady, true)) enterPotState();
    const FoodState before = m_curFoodState;
    switch (m_curFoodState) {
        case FOOD_STATE_SHENG:
            popGauge(gauge(), m_curInitScale, Ease::InBack);
            showProgress();
            if (timer >= sinksIntoPot) m_curFoodState = FOOD_STATE_KUAISHU;
            break;
        case FOOD_STATE_KUAISHU:
            if (finishesCooking()) becomeDone();
            break;
        case FOOD_STATE_SHU:
            if (waitsTooLong()) m_curFoodState = FOOD_STATE_HU;
            break;
        default: smoke();
    }
    // False after a change of state, so that enterPotState runs once for the new state at the
    // start of the next frame. Raw food that reaches 0.67 seconds becomes almost done here, and
    // clip "3" starts one frame later.
    isReady = m_curFoodState == before;
}

void zhushi::enterPotState() {
    Node& steam = slot().child("tx");
    switch (m_curFoodState) {
        case FOOD_STATE_SHENG: steam.show(); return startClip(*m_skele, "2", false);
        case FOOD_STATE_KUAISHU: return startClip(*m_skele, "3", true);
        case FOOD_STATE_SHU:
            announceDone();
            steam.get<Particles>().stop();
            return startClip(*m_skele, "4", true);
        // Reported here rather than in smoke(), which runs in every burnt frame and would count
        // the same food again and again.
        default: reportBurnt(); return startClip(*m_skele, "5", true);
    }
}

void zhushi::showProgress() {
    fillGauge(gauge(), timer / (cooksFast() ? fastDone : time_shu));
}

/// One frame of being almost done; true when it is the last.
bool zhushi::finishesCooking() {
    showProgress();
    if (cooksFast()) m_skele->speed = fastAnimationSpeed;
    return timer >= (cooksFast() ? fastDone : time_shu);
}

void zhushi::becomeDone() {
    // time_hu counts from the moment the food is done, not from when it went on the heat.
    timer = 0;
    m_curFoodState = FOOD_STATE_SHU;
    // Pot food keeps its index, since its states show as clips of the rig.
    if (!isLongxiaOrYu) ++m_curStateID;
    setImage(m_curStateID);
}

void zhushi::announceDone() {
    // The stove calls this in every frame of the done state; the flag keeps the guides, the sound
    // and the new gauge pictures to the first.
    if (std::exchange(isPlayShu, true)) return;
    isLongxiaOrYu ? showPotGuides() : showStoveGuides();
    playSound("au_FoodOver");
    gauge().image().setSprite("UI/other/cook_3");
    gauge().child(0).image().setSprite("UI/other/cook_4");
}

/// One frame of being done and left on the heat; true when that has spoilt it.
bool zhushi::waitsTooLong() {
    if (neverBurns()) {
        gauge().hide();
        return false;
    }
    // The same gauge now fills a second time, towards burning: with a time_hu of 5 it is half full
    // after 2.5 seconds.
    fillGauge(gauge(), timer / time_hu);
    if (timer < time_hu) return false;
    timer = 0;
    dismissGauge(gauge());
    if (canting::instance->m_gqStop == GQLIMIT_SHAOJIAO) canting::instance->doStopThing(GQLIMIT_SHAOJIAO);
    return true;
}

void zhushi::reportBurnt() const {
    canting::instance->isShaoJiao = true;
    if (restaurant() == RESTAURANT_TYPE_NIUPAI) profile().getDailyTask(DAILYTARGET_TWO_SHAOJIAO10, 1);
    if (restaurant() == RESTAURANT_TYPE_HAIXIAN) profile().getDailyTask(DAILYTARGET_THR_SHAOJIAO10, 1);
}

void zhushi::smoke() {
    canting::instance->doStopThing(GQLIMIT_SHAOJIAO);
    if (m_shicaiType == FOODTYPE_NIUPAI) m_skele->node().hide();
    slot().child("tx").hide();
    // Set again in each frame, so that the smoke goes away when the game ends.
    slot().child("tx_2").setActive(!canting::instance->m_isGameOver);
    if (!std::exchange(isPlayHu, true)) playSound("au_FoodBad");
}
