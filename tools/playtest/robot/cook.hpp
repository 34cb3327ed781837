#pragma once

#include "playtest/robot/eyes.hpp"

class Driver;

/// The robot at work in a restaurant. It reads the stage to decide, and acts by touches alone.
class Cook {
public:
    /// A restaurant scene must be open.
    Cook(Driver& game, Hand& hand);

    /// Makes the most useful tap if the hand is free, and otherwise lets a moment pass.
    void work();

private:
    Driver& game_;
    Hand& hand_;
    Eyes eyes_;
};
