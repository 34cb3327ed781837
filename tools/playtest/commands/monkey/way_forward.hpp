#pragma once

class Driver;
class Random;

// Calm searches, by real touches in the live game. Both throw DriverError when the player would be stuck.

/// Gets back to a bare map, or to a running stage that takes touches.
void findWayForward(Driver& game, Random& random);

/// Serves nobody, and sees the running stage come to its end all the same.
void sitOutStage(Driver& game, Random& random);

/// Whether customers are coming and the clock is going.
bool stageIsRunning();
