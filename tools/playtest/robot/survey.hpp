#pragma once

#include <string>
#include <vector>

#include "playtest/robot/trial.hpp"

/// One row of `playtest stages`.
struct Trial {
    /// The named paces, and any other that was asked for.
    enum class Who { steady, casual, middle, beginner, slow, idle, other };

    const CareerStep* step;
    Who who;
    bool upgrades = true;
    Outcome outcome{};
    Pace otherPace{};  ///< The pace of `other`.

    Player player() const;
    std::string name() const;
};

/// The name of a named pace, by which its figures are looked up in `namedPaces`. Empty for `other`.
std::string nameOf(Trial::Who who);
/// The named pace of that name, or `other`.
Trial::Who whoIs(const std::string& name);

/// One of the figures that the stages are balanced to, and what the trials showed.
struct Finding {
    bool holds;
    std::string text;
};

/// The trials that it takes to check every figure.
std::vector<Trial> fullSurvey(const std::vector<CareerStep>& career);

/// Plays them all, side by side in so many processes, and fills in their outcomes.
void playTrials(const DriverOptions& options, const Tables& data, std::vector<Trial>& trials, int processes);

/// Checks the figures that these trials have a bearing on.
std::vector<Finding> checkFigures(const Tables& data, const std::vector<Trial>& trials);
