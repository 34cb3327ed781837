#pragma once

#include <string>

#include "framework/data/tables.hpp"
#include "playtest/design/plan.hpp"
#include "playtest/driver/driver.hpp"

struct DraftOptions {
    DriverOptions driver;
    int runs = 4;  ///< Of each stage, with different seeds.
    int processes = 1;
};

/// The shipped tables with the planned stages in place of theirs. The steady robot plays each stage; one that it cannot
/// keep up with is eased, and the goal is set to a share of what it achieves.
Tables draftStages(const std::vector<StagePlan>& plans, const DraftOptions& options);

/// Writes level.csv and customer.csv.
void writeStageTables(const Tables& data, const std::string& folder);
