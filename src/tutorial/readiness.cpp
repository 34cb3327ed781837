/*
 * Answers, from the present state of the kitchen and its guests, whether a guide's target can be
 * used now. The checks change nothing, so the director can repeat them on each fixed step until
 * they hold.
 */
#include "tutorial/readiness.hpp"

#include <algorithm>

#include "engine/tween.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/portion_machines.hpp"
#include "kitchen/sauce_machine.hpp"
#include "kitchen/served_items.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"

namespace {

bool guestWaits() {
    return std::ranges::any_of(canting::instance->m_curCustomer,
                               [](const auto& guest) { return guest->m_curState == CUSTOMERSTATE_WAIT; });
}

}  // namespace

bool ready::atRest(const Node& machine) {
    // A machine without parts counts as at rest.
    return std::ranges::none_of(machine.children(), [](const Node* part) { return tween::running(*part); });
}

bool ready::portion(const Node& machine) {
    if (const auto* sauce = machine.tryGet<guojiangjiDevice>()) return sauce->readyPortions() > 0;
    // Whatever is not a sauce machine must carry a PortionMachine.
    return machine.get<PortionMachine>().m_curNum > 0;
}

bool ready::toServe(const Node& place) {
    const auto* dish = place.findBelow<zhushi>();
    // Tapped any sooner, a dish would take the tap for the second of two and go in the bin.
    if (dish && dish->m_doubleClickTimer < zhushi::doubleTapSeconds) return false;
    // A dish takes precedence over a served item; a place with neither gives null and so false.
    const Component* item = dish ? static_cast<const Component*>(dish) : place.findBelow<ServedItem>();
    return item && item->node().shown() && !tween::running(item->node()) && guestWaits();
}
