/*
 * Adds the `draft` subcommand, which reads a design plan, drafts stages from it and writes the
 * resulting tables to a folder. The options sit in a shared block that the parser fills and the
 * callback reads later.
 */
#include "playtest/design/draft.hpp"

#include <CLI/CLI.hpp>
#include <fstream>

#include "playtest/commands/commands.hpp"
#include "playtest/robot/parallel.hpp"

Command addDraftCommand(CLI::App& program) {
    struct Arguments {
        std::string plan = "assets/design/stages.plan";
        std::string folder = "assets/tables/data/common";
        DraftOptions draft{.processes = coreCount()};
    };
    const auto given = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("draft", "Write the level and customer tables from the design plan");
    command->add_option("--plan", given->plan, "The plan")->capture_default_str();
    command->add_option("--out", given->folder, "Where the tables go")->capture_default_str();
    command->add_option("--runs", given->draft.runs, "Runs of each stage at each pace; a goal passes over the worst")
        ->check(CLI::Range(2, 64))
        ->capture_default_str();
    command->add_option("--jobs", given->draft.processes, "Processes (default: one a core)")
        ->check(CLI::PositiveNumber);
    return {command, [given](const PlaytestFlags& flags) {
                if (flags.seedGiven) throw DriverError("a draft plays seeds of its own: leave out --seed");
                std::ifstream plan(given->plan);
                if (!plan) throw DriverError("cannot read " + given->plan);
                // The shared driver flags are known only once parsing is over, so they are copied
                // in here and not where the options are declared.
                given->draft.driver = flags.driver;
                // The calls run from the inside out: if reading the plan or drafting throws,
                // `writeStageTables` is never reached.
                writeStageTables(draftStages(readPlan(plan), given->draft), given->folder);
                return 0;
            }};
}
