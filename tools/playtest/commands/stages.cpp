/*
 * Has the robot play a stretch of the career, prints a row for each trial and then the findings on
 * the balance. The flags settle which steps are played and by whom, the trials are played in
 * several processes, and their outcomes feed both the table and the checks. Trials point into the
 * vector of steps, which must therefore outlive them and keep its size.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "playtest/commands/commands.hpp"
#include "playtest/commands/pace_flags.hpp"
#include "playtest/robot/parallel.hpp"
#include "playtest/robot/survey.hpp"

namespace {

using Who = Trial::Who;

struct Arguments {
    PaceChoice pace;
    bool noUpgrades = false;
    std::string from, to;
    int processes = coreCount();
};

/// The part of the career between two stages, which are given by name.
std::vector<CareerStep> chosenSteps(const Tables& data, const Arguments& given) {
    const std::vector<CareerStep> career = planCareer(data);
    const auto find = [&](const std::string& name) {
        const auto step =
            std::ranges::find(career, name, [&](const auto& each) { return recordOf(data, each.stage).name; });
        if (step == career.end()) throw DriverError("there is no stage " + name);
        return step;
    };
    const auto first = given.from.empty() ? career.begin() : find(given.from);
    // Adding 1 takes in the stage that --to names, as the range ends before end.
    const auto end = given.to.empty() ? career.end() : find(given.to) + 1;
    // The same stage at both ends is a range of one: at index 4, first is 4 and end is 5. With
    // --to one stage earlier, both are 4, and it throws.
    if (first >= end) throw DriverError(given.from + " comes after " + given.to);
    return {first, end};
}

/// The trials of one pace, which is a named one unless some of its figures were changed.
Trial trialOf(const CareerStep& step, const Arguments& given) {
    const std::string name = given.pace.name.empty() ? "steady" : given.pace.name;
    Trial trial{&step, whoIs(name), !given.noUpgrades};
    if (given.pace.isChanged()) {
        trial.who = Who::other;
        // There is a pace to read even for idle, since a changed figure makes pace() fall back on
        // steady's.
        trial.otherPace = *given.pace.pace();
    }
    return trial;
}

// Naming steady is not the same as naming no pace: it gives one trial a stage in place of the full
// survey. --no-upgrades alone also plays steady.
std::vector<Trial> chosenTrials(const std::vector<CareerStep>& steps, const Arguments& given) {
    if (given.pace.name.empty() && !given.noUpgrades && !given.pace.isChanged()) return fullSurvey(steps);
    std::vector<Trial> trials;
    // A reference is needed here, because trialOf keeps the address of the step.
    for (const CareerStep& step : steps) trials.push_back(trialOf(step, given));
    return trials;
}

void printRows(const Tables& data, const std::vector<Trial>& trials) {
    constexpr const char* goals[] = {"coins", "dishes", "likes"};
    fmt::print("stage  player          goal         result  margin  share  length  angry  outcome\n");
    for (const Trial& trial : trials) {
        const Outcome& outcome = trial.outcome;
        const guanqia& stage = recordOf(data, trial.step->stage);
        // The goal as a share of the result, rounded down: a goal of 100 and a result of 130 give
        // 76%. Above 100% the goal was missed, and a result of 0 has no share.
        const std::string share =
            outcome.result > 0 ? fmt::format("{}%", 100 * stage.gqTargetNum / outcome.result) : "-";
        fmt::print("{:<6} {:<14} {:>5} {:<6} {:>7} {:>+7} {:>6} {:>5.0f} s  {:>5}  {}{}\n", stage.name, trial.name(),
                   stage.gqTargetNum, goals[stage.gqTarget[0]], outcome.result, outcome.result - stage.gqTargetNum,
                   share, outcome.seconds, outcome.angry, outcome.won ? "won" : "lost",
                   outcome.stopped ? ", stopped by its rule" : "");
    }
}

int survey(const PlaytestFlags& flags, const Arguments& given) {
    const Tables data = shippedTables(flags.driver);
    const std::vector<CareerStep> steps = chosenSteps(data, given);
    std::vector<Trial> trials = chosenTrials(steps, given);
    playTrials(flags.driver, data, trials, given.processes);
    // Sorted only once played, so that each outcome moves with its trial. Rows are grouped by
    // player, upgraded kitchens first, and the stable sort keeps the earlier order within a group.
    std::ranges::stable_sort(trials, {}, [](const Trial& trial) { return std::pair(trial.who, !trial.upgrades); });
    printRows(data, trials);

    const std::vector<Finding> findings = checkFigures(data, trials);
    fmt::print("\n");
    for (const Finding& finding : findings) fmt::print("{}  {}\n", finding.holds ? "ok  " : "FAIL", finding.text);
    return std::ranges::all_of(findings, &Finding::holds) ? 0 : 1;
}

}  // namespace

Command addStagesCommand(CLI::App& program) {
    // Shared with the returned function, since parsing fills the arguments after this one has
    // returned.
    const auto given = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("stages", "Let the robot play the stages, and check their balance");
    addPaceFlags(*command, given->pace, "Play at this pace only (default: whatever the figures call for)");
    command->add_flag("--no-upgrades", given->noUpgrades, "Play with a bare kitchen");
    command->add_option("--from", given->from, "The first stage, such as 21-1")->type_name("STAGE");
    command->add_option("--to", given->to, "The last stage")->type_name("STAGE");
    command->add_option("--jobs", given->processes, "Processes (default: one a core)")->check(CLI::PositiveNumber);
    return {command, [given](const PlaytestFlags& flags) { return survey(flags, *given); }};
}
