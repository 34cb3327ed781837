#pragma once

#include <string>
#include <vector>

#include "playtest/robot/trial.hpp"

/// One row of `playtest stages`.
struct Trial {
    enum class Who { steady, slow, noUpgrades, slowNoUpgrades, idle };

    const CareerStep* step;
    Who who;
    Outcome outcome;

    Player player() const;
};

/// One of the figures that the stages are balanced to, and what the trials showed.
struct Finding {
    bool holds;
    std::string text;
};

/// The trials that it takes to check every figure.
std::vector<Trial> fullSurvey(const std::vector<CareerStep>& career);

/// Checks the figures that these trials have a bearing on.
std::vector<Finding> checkFigures(const Tables& data, const std::vector<Trial>& trials);
