#pragma once

#include "engine/node.hpp"
#include "framework/data/enums.hpp"

/// The parent of an appliance's slots, pots or plates. It locks those that the appliance's level does not allow, and
/// keeps the parlour's prep table stocked with cups.
class deviceForUse : public Component {
public:
    DeviceType device = DEVICE_NONE;
    Template m_template;  // the prep table's cup

    void onStart() override;
    void onFrame() override;

private:
    void lockCookingSlots() const;
    void lockPlaces(int count) const;
    void fitSoupPots() const;
};
