/*
 * Turns the running kitchen into a Glance, holding back much of what is new until a reaction time
 * has passed. The stations are collected once, at construction, while orders, plates and food are
 * read anew at each look. The delays live in two maps keyed by address: noticed reads the previous
 * look's map and fills the next, and look swaps them at the end. Something not asked about during
 * a look is therefore forgotten.
 */
#include "playtest/robot/eyes.hpp"

#include <algorithm>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "kitchen/batch_machines.hpp"
#include "kitchen/cooked_item.hpp"
#include "kitchen/dispenser.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen/portion_machines.hpp"
#include "kitchen/rice_cooker.hpp"
#include "kitchen/sauce_machine.hpp"
#include "kitchen/served_items.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "playtest/robot/hand.hpp"

namespace {

/// Seconds before it burns at which food goes ahead of everything else.
constexpr float burnWarning = 3.5f;

int placesOnHeat(int base) {
    const DeviceType cooker = base == FOODTYPE_NIUPAI   ? DEVICE_KAOROUJIA
                              : base == FOODTYPE_YIMIAN ? DEVICE_MIANGUO
                                                        : DEVICE_ZHUGUO3;
    return tables().deciveUpgrade.at(cooker).num.at(profile().m_DeviceLev.at(cooker) - 1);
}

// A slot is taken if it has food anywhere below it. The limit comes from the cooker's upgrade
// level, not from the number of slots in the scene.
bool hasRoom(const device& tray) {
    const auto isTaken = [](const auto& slot) { return slot->template findBelow<zhushi>() != nullptr; };
    return std::ranges::count_if(tray.m_SpawnPos->childList(), isTaken) < placesOnHeat(tray.id);
}

bool hasEmptyPlace(const xiguaji& juicer) {
    for (int place = 0; place < juicer.mainNum; ++place) {
        if (juicer.pawn->child(place).childCount() == 0) return true;
    }
    return false;
}

}  // namespace

// The plates are found through kitchen_, so that member must stay declared before plates_.
Eyes::Eyes(Hand& hand)
    : hand_(hand), kitchen_(canting::instance->m_canvas->child("kitchen")), plates_(kitchen_->child("plates")) {
    findStations(*kitchen_);
}

void Eyes::findStations(Node& node) {
    // Hidden stations are collected too, since look tests whether each is shown every time. The
    // search also goes on below a station.
    if (node.tryGet<device>() || node.tryGet<PortionMachine>() || node.tryGet<guojiangjiDevice>() ||
        node.tryGet<mifanguoDevice>() || node.tryGet<xiguaji>()) {
        stations_.emplace_back(node);
    }
    for (Node* child : node.children()) findStations(*child);
}

Glance Eyes::look() {
    Glance glance;
    readOrders(glance);
    readPlates(glance);
    readFood(*kitchen_, glance);
    for (const Ref<Node>& station : stations_) {
        if (station->shown()) readStation(*station, glance);
    }
    // Moves this look's moments into place and leaves an empty map for the next. Without the
    // emptying, an object that went away and came back would skip its delay.
    noticedAt_ = std::exchange(stillThere_, {});
    return glance;
}

bool Eyes::noticed(const void* thing) {
    const auto known = noticedAt_.find(thing);
    // The moment is fixed at the first sighting and then carried over: something first seen at
    // 10.0 with a reaction time of 0.4 stays unnoticed until 10.4.
    const double moment = known != noticedAt_.end() ? known->second : hand_.now() + hand_.reactionTime();
    stillThere_[thing] = moment;
    return hand_.now() >= moment;
}

/// The old man shows his order before he first dozes off, so it counts as remembered.
void Eyes::readOrders(Glance& glance) {
    for (const Ref<roleLogic>& customer : canting::instance->m_curCustomer) {
        if (customer->m_curState != CUSTOMERSTATE_WAIT || !noticed(customer.get())) continue;
        glance.orders.insert(glance.orders.end(), customer->m_needFood.begin(), customer->m_needFood.end());
    }
}

void Eyes::readPlates(Glance& glance) {
    for (zhushi* dish : kitchen::dishesOn(*plates_)) {
        // Plates bypass noticed, so a change on them shows at once.
        glance.plated.push_back({&dish->node(), dish->m_curFood, dish->m_doubleClickTimer > zhushi::doubleTapSeconds});
    }
    for (int place = 0; place < plates_->childCount(); ++place) {
        if (kitchen::emptyPlateAt(plates_->child(place))) glance.freePlaces.push_back(place);
    }
}

void Eyes::readFood(Node& node, Glance& glance) {
    // The plates are skipped because readPlates has them already; otherwise a finished dish would
    // also be listed as cooking.
    if (!node.active() || &node == plates_.get()) return;
    if (const auto* side = node.tryGet<ServedItem>()) {
        if (!side->isLeaving() && noticed(side)) glance.sides.push_back({&node, side->m_FoodId});
    } else if (const auto* food = node.tryGet<zhushi>()) {
        if (food->isLeaving() || food->isGive) return;
        const bool done = food->m_curFoodState == FOOD_STATE_SHU && noticed(food);
        // The key is the node here and the food component above, so burning gets a delay of its
        // own instead of inheriting the one already served for being done.
        const bool burnt = food->m_curFoodState == FOOD_STATE_HU && noticed(&node);
        // Food that burns at 10 is urgent at 7, with 3 seconds left, but not at 6, with 4 left; it
        // must also have been noticed as done.
        glance.cooking.push_back(
            {&node, food->m_shicaiType, done, done && food->time_hu - food->timer < burnWarning, burnt});
    } else {
        for (const auto& child : node.childList()) readFood(*child, glance);
    }
}

void Eyes::readStation(Node& station, Glance& glance) {
    if (const auto* bin = station.tryGet<device>()) {
        if (bin->m_deviceType == DEVICE_TYPE_NORMAL) {
            glance.trays.push_back({&station, bin->id, hasRoom(*bin)});
        } else {
            glance.supplies[bin->id] = &station;
        }
    } else if (const auto* machine = station.tryGet<PortionMachine>()) {
        readMachine(station, machine->id, machine->m_curNum, machine->isRefilling(), glance);
    } else if (const auto* cooker = station.tryGet<mifanguoDevice>()) {
        readMachine(station, FOODTYPE_MIFAN, cooker->m_curNum, cooker->isMaking, glance);
    } else if (const auto* sauce = station.tryGet<guojiangjiDevice>()) {
        // Passing true for refilling keeps an empty sauce machine off the list of machines to tap.
        readMachine(station, sauce->id, sauce->readyPortions(), true, glance);
    } else if (const auto& juicer = station.get<xiguaji>(); !juicer.isCanCreate && hasEmptyPlace(juicer)) {
        // Asked only while the juicer is idle with an empty place, so each idle spell starts a new
        // delay.
        if (noticed(&juicer)) glance.idleJuicer = &station;
    }
}

void Eyes::readMachine(Node& machine, int ingredient, int portions, bool refilling, Glance& glance) {
    if (portions > 0) {
        // Stock waits for the reaction time, whereas an empty machine is reported at once. One
        // that is empty but refilling is not reported.
        if (noticed(&machine)) glance.supplies[ingredient] = &machine;
    } else if (!refilling) {
        glance.emptyMachines.push_back(&machine);
    }
}
