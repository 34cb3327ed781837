#pragma once

#include "framework/data/tables.hpp"
#include "playtest/design/plan.hpp"

/// The rows of one stage. The amount of the goal is still to be measured.
struct StageRows {
    guanqia record;
    std::vector<levelCustomer> customers;
};

/// Lays out the customers of a plan, always in the same way. Each step of `ease` makes them fewer and more patient.
StageRows layOut(const Tables& data, const StagePlan& plan, int ease);
