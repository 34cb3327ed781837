#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "playtest/commands/commands.hpp"
#include "playtest/robot/parallel.hpp"
#include "playtest/robot/survey.hpp"

namespace {

using Who = Trial::Who;

struct Arguments {
    std::string pace;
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
    const auto end = given.to.empty() ? career.end() : find(given.to) + 1;
    if (first >= end) throw DriverError(given.from + " comes after " + given.to);
    return {first, end};
}

std::vector<Trial> chosenTrials(const std::vector<CareerStep>& steps, const Arguments& given) {
    if (given.pace.empty() && !given.noUpgrades) return fullSurvey(steps);
    const Who who = given.pace == "idle"   ? Who::idle
                    : given.pace == "slow" ? (given.noUpgrades ? Who::slowNoUpgrades : Who::slow)
                                           : (given.noUpgrades ? Who::noUpgrades : Who::steady);
    std::vector<Trial> trials;
    for (const CareerStep& step : steps) trials.push_back({&step, who, {}});
    return trials;
}

void printRows(const Tables& data, const std::vector<Trial>& trials) {
    constexpr const char* players[] = {"steady", "slow", "steady, bare", "slow, bare", "idle"};
    constexpr const char* goals[] = {"coins", "dishes", "likes"};
    fmt::print("stage  player        goal         result  margin  share  length  outcome\n");
    for (const auto& [step, who, outcome] : trials) {
        const guanqia& stage = recordOf(data, step->stage);
        const std::string share =
            outcome.result > 0 ? fmt::format("{}%", 100 * stage.gqTargetNum / outcome.result) : "-";
        fmt::print("{:<6} {:<12} {:>5} {:<6} {:>7} {:>+7} {:>6} {:>5.0f} s  {}{}\n", stage.name, players[int(who)],
                   stage.gqTargetNum, goals[stage.gqTarget[0]], outcome.result, outcome.result - stage.gqTargetNum,
                   share, outcome.seconds, outcome.won ? "won" : "lost",
                   outcome.stopped ? ", stopped by its rule" : "");
    }
}

int survey(const PlaytestFlags& flags, const Arguments& given) {
    const Tables data = shippedTables(flags.driver);
    const std::vector<CareerStep> steps = chosenSteps(data, given);
    std::vector<Trial> trials = chosenTrials(steps, given);
    const auto outcomes = inParallel(trials.size(), given.processes, [&](std::size_t job) {
        return playTrial(flags.driver, data, *trials[job].step, trials[job].player());
    });
    for (std::size_t i = 0; i < trials.size(); ++i) trials[i].outcome = outcomes[i];
    std::ranges::stable_sort(trials, {}, &Trial::who);
    printRows(data, trials);

    const std::vector<Finding> findings = checkFigures(data, trials);
    fmt::print("\n");
    for (const Finding& finding : findings) fmt::print("{}  {}\n", finding.holds ? "ok  " : "FAIL", finding.text);
    return std::ranges::all_of(findings, &Finding::holds) ? 0 : 1;
}

}  // namespace

Command addStagesCommand(CLI::App& program) {
    const auto given = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("stages", "Let the robot play the stages, and check their balance");
    command->add_option("--pace", given->pace, "Play at this pace only (default: whatever the figures call for)")
        ->check(CLI::IsMember({"steady", "slow", "idle"}));
    command->add_flag("--no-upgrades", given->noUpgrades, "Play with a bare kitchen");
    command->add_option("--from", given->from, "The first stage, such as 21-1")->type_name("STAGE");
    command->add_option("--to", given->to, "The last stage")->type_name("STAGE");
    command->add_option("--jobs", given->processes, "Processes (default: one a core)")->check(CLI::PositiveNumber);
    return {command, [given](const PlaytestFlags& flags) { return survey(flags, *given); }};
}
