/*
 * Locks what an appliance's level has not opened yet, once at the start, through a switch on the
 * device. levelsToGo and lockedPairs turn the level into a number of children to lock, counted
 * from the front, while the cooking slots open from the front instead. After that only
 * DEVICE_ZHIZUOTAI has work to do: each frame it gives a cup to every open holder that wants one.
 * Places are found by child index, so the order of the children in the scene decides which of them
 * a level opens.
 */
#include "kitchen/station_frame.hpp"

#include <fmt/core.h>

#include "engine/ui/image.hpp"
#include "framework/data/constants.hpp"
#include "kitchen/upgrades.hpp"

using namespace kitchen;

namespace {

const Vec2 placeOfCup{0, -20};
/// A cup this far above its holder is on its way to a customer.
constexpr float liftedHeight = 30;

// The floor of 0 keeps a level above maxUpgradeLevel from giving a negative count.
int levelsToGo(DeviceType appliance) {
    return std::max(0, maxUpgradeLevel - applianceLevel(appliance));
}

/// Tables and the stove open two places a level, from the last one down.
int lockedPairs(DeviceType appliance) {
    // With two levels to go the result is 4, so children 0 to 3 are locked and the open ones start
    // at index 4.
    return 2 * levelsToGo(appliance);
}

bool wantsCup(const Node& holder) {
    // A new cup is made while the old one is still flying off, which leaves two children in the
    // holder. The count of 2 then fails both tests, so no third cup appears.
    return holder.childCount() == 0 || (holder.childCount() == 1 && holder.child(0).position().y > liftedHeight);
}

}  // namespace

void deviceForUse::onStart() {
    switch (device) {
        case DEVICE_KAOROUJIA:
        case DEVICE_MIANGUO: return lockCookingSlots();
        case DEVICE_PANZI:
        case DEVICE_ZHIZOTAI3:
        case DEVICE_ZHIZUOTAI: return lockPlaces(lockedPairs(device));
        case DEVICE_ZHUOBAN: return lockPlaces(levelsToGo(device));
        case DEVICE_ZAOTAI: return fitSoupPots();
        case DEVICE_DOUFUTANGJINum:
            return node().image().setSprite(fmt::format("UI/food4/15_{}_Device", applianceLevel(device)));
        default: return;
    }
}

/// On the grill "lockImage" is a padlock. On the hob it is the pot, which a locked burner lacks.
void deviceForUse::lockCookingSlots() const {
    const bool isGrill = device == DEVICE_KAOROUJIA;
    // At level 2 the slots 0 and 1 are left alone and locking starts at index 2. The "guo" names
    // count from 1, so that index is "guo3".
    for (int i = applianceLevel(device); i < node().childCount(); ++i) {
        const Node& slot = isGrill ? node().child(i) : node().child(fmt::format("guo{}", i + 1));
        slot.child("lockImage").setActive(isGrill);
        slot.child("food").destroy();
    }
}

void deviceForUse::lockPlaces(int count) const {
    for (int i = 0; i < count; ++i) {
        const Node& place = node().child(i);
        if (device == DEVICE_ZHIZUOTAI) {
            place.child(0).hide();
        } else {
            place.image().setEnabled(device == DEVICE_ZHUOBAN);
            place.child(0).destroy();
        }
    }
}

void deviceForUse::fitSoupPots() const {
    const int level = applianceLevel(DEVICE_ZHUGUO3);
    for (int i = 0; i < node().childCount(); ++i) {
        Node& pot = node().child(i);
        // The level comes from DEVICE_ZHUGUO3, although the switch gets here for DEVICE_ZAOTAI.
        // Pots left at level 1 keep the scene's sprite, except in RESTAURANT_TYPE_HAIXIAN.
        if (i < lockedPairs(DEVICE_ZHUGUO3)) {
            pot.destroy();
        } else if (level > 1 || restaurant() == RESTAURANT_TYPE_HAIXIAN) {
            pot.image().setSprite(fmt::format("UI/food3/10_{}_d", level));
        }
    }
}

void deviceForUse::onFrame() {
    if (device != DEVICE_ZHIZUOTAI) return;
    // Stops at the same bound that lockPlaces used, so the hidden holders of locked places get no
    // cups.
    for (int i = node().childCount() - 1; i >= lockedPairs(device); --i) {
        Node& holder = node().child(i).child(0);
        if (wantsCup(holder)) instantiate(m_template, holder).setPosition(placeOfCup).setScale(1);
    }
}
