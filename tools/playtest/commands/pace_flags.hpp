#pragma once

#include <optional>
#include <string>

#include "playtest/robot/hand.hpp"

namespace CLI {
class App;
class Option;
}  // namespace CLI

/// A named pace, and any of its figures that the command line changes.
struct PaceChoice {
    std::string name;
    std::optional<float> tapsPerSecond, reaction, wasted;

    bool isChanged() const { return tapsPerSecond || reaction || wasted; }
    /// The pace, or steady's if none was named. Idle has none, unless some figure was given.
    std::optional<Pace> pace() const;
};

/// Adds --pace, --taps-per-second, --reaction and --wasted, and gives --pace.
CLI::Option* addPaceFlags(CLI::App& command, PaceChoice& choice, const std::string& paceHelp);
