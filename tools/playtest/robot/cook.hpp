#pragma once

#include "playtest/robot/eyes.hpp"

class Driver;

/// The robot at work in a restaurant. It reads the stage to decide, and acts by touches alone.
class Cook {
public:
    /// A restaurant scene must be open. One that `savesGuests` gives every guest patience again with a pudding, while
    /// it holds one, when one of them is about to walk out.
    Cook(Driver& game, Hand& hand, bool savesGuests = false);

    /// Makes the most useful tap if the hand is free, and otherwise lets a moment pass.
    void work();

private:
    bool savesAGuest();

    Driver& game_;
    Hand& hand_;
    Eyes eyes_;
    bool savesGuests_;
};
