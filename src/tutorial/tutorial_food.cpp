/*
 * Decides when a lesson's ready-made sundae may be served, and sends it off. A tap looks the dish
 * up in a table of lesson sub-steps and advances the director if that sub-step is due. Once
 * serving is allowed, by that advance or by a profile that has finished the lesson, the node goes
 * to `canting`, with the kiwi flying to the bin as well.
 */
#include "tutorial/tutorial_food.hpp"

#include <algorithm>

#include "engine/tween.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

/// The sub-step that a tap on a dish completes.
struct Role {
    int dish, step, subStep;
};
constexpr Role roles[] = {
    {teachFood::withChips, lesson::toppings, 3},
    {teachFood::strawberry, lesson::toppings, 4},
    {teachFood::kiwi, lesson::discarding, 0},
};
constexpr int chipsLayer = 3;
constexpr int sprinkledSubStep = 2;
constexpr int kiwiSpareSubStep = 3;

const Role* roleOf(int dish) {
    const Role* role = std::ranges::find(roles, dish, &Role::dish);
    return role == std::end(roles) ? nullptr : role;
}

}  // namespace

void teachFood::onFrame() {
    if (m_FoodId == withChips && tutor().m_teachNum == sprinkledSubStep) foodItem->child(chipsLayer).show();
}

bool teachFood::checkTeachIsComplete() const {
    const Role* role = roleOf(m_FoodId);
    return role && profile().isStepFinished(role->step);
}

void teachFood::Click() {
    if (isLeaving_) return;
    // A kiwi tap counts at sub-step 3 of whichever step is current, or at any sub-step of
    // discarding.
    if (m_FoodId == kiwi && tutor().m_teachNum != kiwiSpareSubStep && tutor().m_curStep != lesson::discarding) return;
    const Role* role = roleOf(m_FoodId);
    if (role && tutor().at(role->step, role->subStep)) iscomptTeach |= tutor().addSteNumTwo();
    iscomptTeach = iscomptTeach || checkTeachIsComplete();
    if (!iscomptTeach) return;
    if (m_FoodId == kiwi) flyToBin();
    // A false result leaves other dishes open to another tap. The kiwi stays marked, because
    // flyToBin has already set the flag and `|=` keeps it.
    isLeaving_ |= canting::instance->getFood(node(), m_FoodId);
}

void teachFood::flyToBin() {
    constexpr float seconds = 0.2f;
    isLeaving_ = true;
    tween::scale(node(), Vec3(0.3f, 0.3f, 1), seconds);
    tween::moveWorld(node(), canting::instance->lajitong->worldPosition(), seconds).thenDestroy();
}
