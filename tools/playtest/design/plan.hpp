#pragma once

#include <istream>
#include <string>
#include <vector>

#include "framework/data/records.hpp"

/// One stage as the designer wrote it, with the figures that its place in the restaurant gives it.
struct StagePlan {
    int stage = 0;
    /// The row of the level table, but for the amounts of the goal and of the limit.
    guanqia record;
    int seconds = 0;
    std::vector<int> rhythm;  ///< Gaps, in per cent of the average.
    std::vector<specialCustomer> guests;
    std::vector<int> firstOrder;
    std::string feature;    ///< Dishes with this in their name are ordered more often.
    int elaborateness = 0;  ///< −1 favours dishes of few ingredients, 1 those of many.
    std::vector<int> neverOrdered;

    float progress = 0;  ///< From 0 at a restaurant's first stage to 1 at its last.
    float tempo = 0;     ///< Dishes ordered in a minute.
    float orderSize = 0;
    float patience = 0;
    float tip = 0;
};

/// Reads a plan such as assets/design/stages.plan. Throws std::runtime_error, naming the line.
std::vector<StagePlan> readPlan(std::istream& text);
