// Customers share one aisle. Those who walk the same way keep a body's width apart, and nobody comes forward to a seat
// or steps back to leave past the depth of somebody in the aisle who overlaps them; so one who passes another is seen
// to pass behind, and never through. Only the stepping back waits: a customer who sits down orders at once, and comes
// to the front a moment later. She turns to face her seat's way only then: one still in the aisle who faced the way of
// somebody walking on behind her would hold him up, and he her when she got up to leave, for good.
#include <cmath>

#include "level/customer.hpp"
#include "level/order_bubble.hpp"

float roleLogic::walkingDepth() const {
    const float depth = m_curState == CUSTOMERSTATE_GO ? approachDepth : aisleDepth;
    return depth + (m_lookType == LOOKTYPE_LEFT ? leftwardLane : 0);
}

/// Those who walk, and those who have sat down but not yet come to the front.
std::vector<const roleLogic*> roleLogic::othersInTheAisle() const {
    std::vector<const roleLogic*> found;
    for (const Node* sibling : node().parent()->children()) {
        const auto* other = sibling->active() ? sibling->tryGet<roleLogic>() : nullptr;
        if (other && other != this && other->node().position().z != seatDepth) found.push_back(other);
    }
    return found;
}

bool roleLogic::wayAheadIsClear(float step) const {
    const float x = node().position().x;
    for (const roleLogic* other : othersInTheAisle()) {
        const float ahead = (other->node().position().x - x) * heading();
        if (other->heading() == heading() && ahead > 0 && ahead - step < bodyWidth) return false;
    }
    return true;
}

bool roleLogic::mayMoveToDepth(float depth) const {
    const float x = node().position().x, now = node().position().z;
    for (const roleLogic* other : othersInTheAisle()) {
        const float between = (other->node().position().z - now) * (other->node().position().z - depth);
        if (between < 0 && std::abs(other->node().position().x - x) < bodyWidth) return false;
    }
    return true;
}

void roleLogic::settleIntoSeat() {
    if (node().position().z == seatDepth || !mayMoveToDepth(seatDepth)) return;
    node().setZ(seatDepth);
    face(m_timerGm->facing);
}

bool roleLogic::overlapsWalkerGoingOurWay() const {
    const float x = node().position().x;
    for (const roleLogic* other : othersInTheAisle()) {
        if (other->heading() == heading() && std::abs(other->node().position().x - x) < bodyWidth) return true;
    }
    return false;
}
