#pragma once

#include <cstdint>

#include "engine/random.hpp"

class Driver;
class Node;

/// How quick a player is at best.
struct Pace {
    float tapsPerSecond;
    float reaction;  ///< Seconds from seeing a thing to acting on it.
};

inline constexpr Pace steadyPace{2.5f, 0.4f}, slowPace{0.8f, 0.4f};

/// The robot's finger. It keeps to a pace, and is always a random little slower than that.
class Hand {
public:
    Hand(Driver& game, Pace pace, std::uint64_t seed) : game_(game), pace_(pace), random_(seed) {}

    /// The seconds for which the game has been played.
    double now() const;
    bool isFree() const { return now() >= freeAt_; }
    void waitUntilFree();
    double reactionTime() { return jittered(pace_.reaction); }

    /// Waits its turn and taps. False, with nothing done, if no press would reach the node.
    bool tap(Node& target);
    /// Two taps in quick succession, which take as long to recover from as any two.
    bool doubleTap(Node& target);
    /// Counts a tap that was made for it.
    void rest();

private:
    double jittered(double seconds);

    Driver& game_;
    Pace pace_;
    Random random_;
    double freeAt_ = 0;
};
