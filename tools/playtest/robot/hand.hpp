#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/random.hpp"
#include "engine/ref.hpp"

class Driver;
class Node;

/// How quick a player is at best.
struct Pace {
    float tapsPerSecond;
    float reaction;    ///< Seconds from seeing a thing to acting on it.
    float wasted = 0;  ///< The share of all taps that do nothing: a hesitation, or a tap that lands on nothing.
};

inline constexpr Pace steadyPace{2.5f, 0.4f}, casualPace{1.5f, 0.8f, 0.1f}, middlePace{1.25f, 0.9f, 0.12f},
    beginnerPace{1.0f, 1.0f, 0.15f}, slowPace{0.8f, 0.4f};

/// A pace by the name that the commands take it by. Idle, who never taps, has none.
struct NamedPace {
    const char* name;
    std::optional<Pace> pace;
};
inline constexpr NamedPace namedPaces[] = {
    {"steady", steadyPace},     {"casual", casualPace}, {"middle", middlePace},
    {"beginner", beginnerPace}, {"slow", slowPace},     {"idle", {}},
};
/// Throws std::out_of_range for a name that is not in the list.
std::optional<Pace> paceNamed(const std::string& name);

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
    /// Spends the taps that go nowhere before so many that count. False if the target is gone meanwhile.
    bool hesitate(const Ref<Node>& aim);
    bool tap(Node& target, int taps);

    Driver& game_;
    Pace pace_;
    Random random_;
    double freeAt_ = 0;
};
