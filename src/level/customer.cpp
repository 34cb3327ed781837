/*
 * Drives a customer through the states, with one handler a frame: walking in, waiting, paying and
 * leaving. A completed visit passes through CUSTOMERSTATE_GET, while one who is turned away or
 * loses patience goes straight to CUSTOMERSTATE_LEAVE. Work that must come later is queued with
 * after() and can run when the state has already changed. The timer changes its meaning on the
 * way, from patience left to time spent paying. The order bubble can pass to another customer, so
 * delayed calls that touch it here ask ownsBubble first.
 */
#include "level/customer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/rig.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/bonuses.hpp"
#include "level/level_controller.hpp"
#include "level/order_bubble.hpp"
#include "level/progress_reports.hpp"
#include "level/tutorial_cues.hpp"

namespace {

constexpr float walkingSpeed = 2;  // world units a second
constexpr float outOfSight = 10;   // world units from the middle of the room
constexpr float lastOrders = 1;    // nobody sits down with fewer seconds left
// Both are compared with patienceRatio. For a customer with 20 s of their own, they stand for 12 s
// and 5 s.
constexpr float impatientBelow = 0.6f, furiousBelow = 0.25f;

}  // namespace

canting& roleLogic::level() {
    return *canting::instance;
}

void roleLogic::onFrame() {
    if (m_curSpecialType == SPECIALCUSTOMER_LAOREN) tuneSnore();
    // Repeated each frame, because the call in sitDown may find the way to the front blocked by a
    // passer-by.
    if (m_curState == CUSTOMERSTATE_WAIT || m_curState == CUSTOMERSTATE_GET) settleIntoSeat();
    switch (m_curState) {
        case CUSTOMERSTATE_GO: return walkIn();
        case CUSTOMERSTATE_WAIT: return waitAtSeat();
        case CUSTOMERSTATE_GET: return isReadyGet ? pay() : beginPaying();
        case CUSTOMERSTATE_LEAVE: return isReadyLeave ? walkOut() : beginLeaving();
        default: return;
    }
}

float roleLogic::step() const {
    return walkingSpeed * frameTime();
}

void roleLogic::face(lookType side) {
    m_lookType = side;
    node().setRotation(Vec3(0, side == LOOKTYPE_LEFT ? 180 : 0, 0));
}

void roleLogic::animate(const std::string& clip) {
    m_skele->keepPlaying(clip, true);
}

bool roleLogic::ownsBubble() const {
    return m_timerGm->belongsTo(*this);
}

void roleLogic::walkIn() {
    isReadyWait = true;
    node().setZ(walkingDepth());
    // A blocked customer stands still without moving at all, and tries again on the next frame.
    if (!wayAheadIsClear(step())) return animate("standby1");
    animate(m_moveAnimName);
    if (!arrived()) return;

    const bool closing = level().m_gqLimit == GQCONDITION_TIME && level().m_gqLimitNum < lastOrders;
    if (closing || !level().m_isCanWait) {
        // Marks the customer as sent away, so that exitAnimation picks "move" and beginLeaving
        // plays no angry sound.
        isNeedHungry = false;
        m_curState = CUSTOMERSTATE_LEAVE;
    } else {
        m_curState = CUSTOMERSTATE_WAIT;
        // At once, so that no dish or booster can find a waiting customer without an order or patience.
        sitDown();
    }
}

/// Walks a step, and is true once at the seat.
bool roleLogic::arrived() {
    const float x = node().position().x + heading() * step();
    // Multiplying by the heading lets one test serve both directions. Walking left to a seat at
    // -3, an x of -3.01 gives -0.01 * -1 = 0.01, which is there, and the customer is then put at
    // exactly -3.
    const bool there = (x - TargetX) * heading() >= 0;
    node().setX(there ? TargetX : x);
    return there;
}

void roleLogic::sitDown() {
    cue::customerSatDown();
    report::arrival(level().m_cantingType, m_curSpecialType);
    playSound("au_Order");
    if (m_curSpecialType == SPECIALCUSTOMER_WUDAOJIA) {
        m_skele->play("standby4", false);
        m_skele->queue("standby1", true);
    } else {
        animate("standby1");
    }
    settleIntoSeat();
    m_timerGm->open(*this, m_allFood);
    // The costume's seconds come on top of the full patience, so the ratio to it can start above
    // 1.
    timer = fullPatience() + bonus::costume().waitTime;
}

void roleLogic::waitAtSeat() {
    if (m_curSpecialType == SPECIALCUSTOMER_LAOREN) sleepIfDrowsy();
    timer -= frameTime();
    if (!m_isKeshui) showMood(patienceRatio());
    if (level().gqTarget == GQTARGET_ZAN) m_timerGm->like->show();
    // This runs once per customer, since the state it sets keeps waitAtSeat from being called
    // again.
    if (timer <= 0) loseAllPatience();
    // The first ratio counts the restaurant's bonus as part of the whole, the second only the
    // customer's own patience. With 15 s left of 20 + 10, they are 0.5 and 0.75.
    m_timerGm->showPatience(timer / fullPatience(), patienceRatio());
}

void roleLogic::showMood(float ratio) {
    // m_isHungry makes the change to impatience happen once per crossing, and the furious look
    // follows only after the impatient one. A ratio of exactly 0.6 or 0.25 changes nothing.
    if (ratio > furiousBelow && ratio < impatientBelow && !m_isHungry) {
        animate("standby2");
        m_isHungry = true;
    } else if (ratio > impatientBelow && m_isHungry) {
        animate("standby1");
        m_isHungry = false;
    } else if (ratio < furiousBelow && m_isHungry) {
        animate(m_curSpecialType == SPECIALCUSTOMER_JITA ? "standby4" : "standby3");
    }
}

void roleLogic::loseAllPatience() {
    m_curState = CUSTOMERSTATE_LEAVE;
    after(0.1f, &roleLogic::createMoney);
    level().doStopThing(GQLIMIT_SHENGQI);
}

int roleLogic::fullPatience() const {
    return m_curData->m_time + bonus::patience(level().m_cantingType);
}

void roleLogic::addWaitTime(int num) {
    timer = std::min(timer + num, float(fullPatience()));
}

void roleLogic::restorePatience() {
    timer = fullPatience();
    m_timerGm->showHeart();
}

int roleLogic::GetFood(int i, int foodID) {
    playSound("au_FoodGet");
    // The index i counts only the dishes still to come, so it shifts as they are served. The slot
    // has to be found in m_allFood, which this leaves whole.
    m_needFood.erase(m_needFood.begin() + i);
    const int slot = slotFor(foodID);
    servedSlots_.push_back(slot);
    m_needHide.push_back(slot);

    after(0.15f, &roleLogic::showCommboTx);
    if (level().gqTarget == GQTARGET_PANZI) after(0.5f, &roleLogic::createPanzi, slot);
    after(0.5f, &roleLogic::AddNaiXin);
    after(1.5f, &roleLogic::hideSuccessTransform);
    return slot;
}

int roleLogic::slotFor(int dish) const {
    for (int slot = 0; slot < int(m_allFood.size()); ++slot) {
        // Slots already served are skipped, so a dish ordered twice gets two slots: in an order of
        // 5, 7, 5 the first 5 takes slot 0 and the second slot 2.
        if (m_allFood[slot] == dish && std::ranges::count(servedSlots_, slot) == 0) return slot;
    }
    logError("chushile");
    return 0;
}

/// Each dish buys a fifth of the customer's own patience.
void roleLogic::AddNaiXin() {
    // Once the customer is paying, the timer no longer holds patience.
    if (!isReadyGet) addWaitTime(m_curData->m_time / 5);
}

void roleLogic::hideSuccessTransform() {
    // Each dish waits the same 1.5 s, so the front entry is the one served longest ago. It is
    // removed even when the bubble has passed on, which keeps the queue in step with the pending
    // calls.
    if (ownsBubble()) m_timerGm->retire(m_needHide.front());
    m_needHide.erase(m_needHide.begin());
}

void roleLogic::changeStates() {
    after(1.5f, &roleLogic::readyLeave);
}

void roleLogic::readyLeave() {
    // A closing stage asks many times, but a customer pays only once.
    if (!std::exchange(isLeave, true)) des();
}

void roleLogic::des() {
    m_curState = CUSTOMERSTATE_GET;
    after(0.5f, &roleLogic::hideWaitTime);
}

void roleLogic::hideWaitTime() {
    // Half a second after paying began, the bubble may already belong to somebody else, whose
    // patience must stay on show.
    if (!ownsBubble()) return;
    m_timerGm->body->hide();
    m_timerGm->warning->hide();
}

void roleLogic::beginPaying() {
    // Sends the following frames to pay, and also stops a pending AddNaiXin from adding patience
    // to what is now a payment clock.
    isReadyGet = true;
    after(0.1f, &roleLogic::createMoney);
    // A like needs at least half of the full patience, bonus included: 15 s of 30. This test and
    // m_curNaiXin must both come before the timer is reset.
    if (timer >= fullPatience() / 2) after(0.1f, &roleLogic::creZan);
    if (isGetAllfood) {
        ++level().m_comOrder;
        beginThanks();
        animate(m_getAllFoodAnim);
    }
    m_curNaiXin = patienceRatio();
    timer = 0;
}

void roleLogic::pay() {
    timer += frameTime();
    if (timer <= m_getAllFoodWaitTimer) return;
    if (isGetAllfood) {
        finishThanks();
        // The cast drops the fraction, so half of a reward of 5 is paid as 2.
        getXiaoFei(int(tip()));
    }
    m_curState = CUSTOMERSTATE_LEAVE;
}

const char* roleLogic::exitAnimation() const {
    return isNeedHungry && !isGetAllfood ? "angrygo" : "move";
}

void roleLogic::beginLeaving() {
    // Stepping back into the aisle past somebody who walks by would be seen as a jump between depths, and beside
    // somebody going the same way as one body with two heads.
    if (!mayMoveToDepth(walkingDepth()) || overlapsWalkerGoingOurWay()) return;
    // Until this is set, beginLeaving is tried again each frame. After that walkOut takes over, so
    // the sound and customerLeave happen once.
    isReadyLeave = true;
    if (isNeedHungry && !isGetAllfood && !level().m_isGameOver) playSound(m_AngryClip);
    animate(exitAnimation());
    m_timerGm->node().hide();
    node().setZ(walkingDepth());
    level().customerLeave(node());
}

void roleLogic::walkOut() {
    animate(exitAnimation());
    if (!wayAheadIsClear(step())) return;
    node().translate({step(), 0, 0});
    if (std::abs(node().position().x) > outOfSight) node().hide();
}
