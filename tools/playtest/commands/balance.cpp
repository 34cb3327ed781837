// The balance on several seeds at once: every stage at each named pace, the checks of `stages`, a campaign at the
// casual pace, and campaigns at the middle pace with and without boosters bought with coins. It takes a few minutes,
// so CI plays one seed of it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <span>
#include <sstream>

#include "playtest/commands/commands.hpp"
#include "playtest/robot/campaign.hpp"
#include "playtest/robot/figures.hpp"
#include "playtest/robot/parallel.hpp"
#include "playtest/robot/survey.hpp"

namespace {

using Who = Trial::Who;

/// The paces of the table.
constexpr Who tabled[] = {Who::steady, Who::casual, Who::middle, Who::beginner, Who::slow};
constexpr int mainStages = restaurantCount * levelsPerRestaurant * stagesPerLevel;

struct Arguments {
    std::vector<std::uint64_t> seeds{17, 29, 43, 61, 88};
    int processes = coreCount();
};

/// Stages won, by restaurant from the first and then the special levels.
using Wins = std::array<int, restaurantCount + 1>;

/// The campaigns of each seed.
struct Tour {
    const char* name;
    Pace pace;
    bool boosters;
};
constexpr Tour tours[] = {
    {"casual campaign", casualPace, false},
    {"middle campaign", middlePace, false},
    {"middle, boosters", middlePace, true},
};

/// What a campaign came to, in a form that a process can hand back.
struct CampaignResult {
    bool finished = false;  ///< Without an error, a purchase or a video.
    int restaurantsOpen = 0;
    Wins won{};
};

/// The full survey, with every stage played by each pace of the table.
std::vector<Trial> everyTrial(const std::vector<CareerStep>& career) {
    std::vector<Trial> trials = fullSurvey(career);
    for (const CareerStep& step : career) {
        for (const Who who : tabled) {
            const auto isThere = [&](const Trial& t) { return t.step == &step && t.who == who && t.upgrades; };
            if (std::ranges::none_of(trials, isThere)) trials.push_back({&step, who});
        }
    }
    return trials;
}

Wins winsOf(const std::vector<Trial>& trials, Who who) {
    Wins wins{};
    for (const Trial& trial : trials) {
        if (trial.who != who || !trial.upgrades || !trial.outcome.won) continue;
        const int stage = trial.step->stage;
        ++wins.at(isSpecialLevel(stage) ? restaurantCount : restaurantOfStage(stage) - 1);
    }
    return wins;
}

CampaignResult playCampaign(const DriverOptions& options, const Tour& tour) {
    Driver game(options);
    game.launch();
    std::ostringstream diary;
    Campaign campaign(game, tour.pace, options.seed, diary, tour.boosters);
    CampaignResult result;
    try {
        campaign.play();
        result.finished = game.errors().empty();
    } catch (const DriverError&) {
    }
    const Campaign::Tally& tally = campaign.tally();
    result.restaurantsOpen = tally.restaurantsOpen;
    std::ranges::copy(tally.wonIn, result.won.begin());
    result.won.back() = tally.specialsWon;
    return result;
}

void printWins(const std::string& who, const Wins& wins) {
    int all = 0;
    for (const int won : wins) all += won;
    fmt::print("  {:<16} {:>4} {:>4} {:>4} {:>4} {:>8} {:>5}\n", who, wins[0], wins[1], wins[2], wins[3], wins[4], all);
}

/// Whether a campaign did what its pace must: casual opens every restaurant and wins nearly every stage, and the
/// middle pace opens every restaurant, with boosters or without.
bool checkTour(const Tour& tour, const CampaignResult& result) {
    const int mainWon = result.won[0] + result.won[1] + result.won[2] + result.won[3];
    const bool casual = tour.pace.tapsPerSecond == casualPace.tapsPerSecond;
    if (result.finished && result.restaurantsOpen == restaurantCount &&
        (!casual || mainWon >= figures::casualCampaignWins)) {
        return true;
    }
    fmt::print("  FAIL  the {} opened {} restaurants and won {} of {} stages{}\n", tour.name, result.restaurantsOpen,
               mainWon, mainStages, result.finished ? "" : ", and did not end well");
    return false;
}

/// Prints the seed's table and its failed findings, and gives whether all held.
bool reportSeed(std::uint64_t seed, const Tables& data, const std::vector<Trial>& trials,
                std::span<const CampaignResult> results) {
    fmt::print("seed {}: stages won of 60 in each restaurant, and of the 3 special levels\n", seed);
    fmt::print("  {:<16} {:>4} {:>4} {:>4} {:>4} {:>8} {:>5}\n", "", "1", "2", "3", "4", "special", "all");
    for (const Who who : tabled) printWins(nameOf(who), winsOf(trials, who));
    for (std::size_t i = 0; i < std::size(tours); ++i) printWins(tours[i].name, results[i].won);
    bool holds = true;
    for (const Finding& finding : checkFigures(data, trials)) {
        holds &= finding.holds;
        if (!finding.holds) fmt::print("  FAIL  {}\n", finding.text);
    }
    for (std::size_t i = 0; i < std::size(tours); ++i) holds &= checkTour(tours[i], results[i]);
    return holds;
}

int run(const PlaytestFlags& flags, const Arguments& given) {
    const Tables data = shippedTables(flags.driver);
    const std::vector<CareerStep> career = planCareer(data);
    DriverOptions options = flags.driver;
    options.launch.dataFolder.clear();
    constexpr std::size_t perSeed = std::size(tours);
    const auto campaigns = inParallel(given.seeds.size() * perSeed, given.processes, [&](std::size_t job) {
        DriverOptions each = options;
        each.seed = given.seeds[job / perSeed];
        return playCampaign(each, tours[job % perSeed]);
    });
    bool holds = true;
    for (std::size_t i = 0; i < given.seeds.size(); ++i) {
        options.seed = given.seeds[i];
        std::vector<Trial> trials = everyTrial(career);
        playTrials(options, data, trials, given.processes);
        holds &= reportSeed(options.seed, data, trials, std::span(campaigns).subspan(i * perSeed, perSeed));
    }
    fmt::print("{}\n", holds ? "every figure holds on every seed" : "some figures fail");
    return holds ? 0 : 1;
}

}  // namespace

Command addBalanceCommand(CLI::App& program) {
    const auto given = std::make_shared<Arguments>();
    CLI::App* command =
        program.add_subcommand("balance", "Check the balance on several seeds, and give a table of wins by pace");
    command->add_option("--seeds", given->seeds, "The seeds, none of which the draft plays")
        ->delimiter(',')
        ->capture_default_str();
    command->add_option("--jobs", given->processes, "Processes (default: one a core)")->check(CLI::PositiveNumber);
    return {command, [given](const PlaytestFlags& flags) { return run(flags, *given); }};
}
