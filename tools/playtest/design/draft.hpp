#pragma once

#include <string>

#include "framework/data/tables.hpp"
#include "playtest/design/plan.hpp"
#include "playtest/driver/driver.hpp"

struct DraftOptions {
    DriverOptions driver;
    int runs = 8;  ///< Of each stage at each pace, with seeds that only the draft plays.
    int processes = 1;
};

/// The shipped tables with the planned stages in place of theirs. The robot plays each stage at the steady, casual,
/// middle and beginner paces; a stage that steady cannot keep up with, or whose rule stops a slower pace, is eased, and
/// the goal is set to a share of what casual achieves, and no more than shares of what the slower paces do.
Tables draftStages(const std::vector<StagePlan>& plans, const DraftOptions& options);

/// Writes level.csv and customer.csv.
void writeStageTables(const Tables& data, const std::string& folder);
