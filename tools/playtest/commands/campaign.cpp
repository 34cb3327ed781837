/*
 * Adds the `campaign` subcommand: a robot plays at one chosen pace, and the result is printed and
 * judged. Parsing fills an argument block that the returned callback shares. `play` launches a
 * game, runs the campaign and compares its tally with the figures for the named pace. A
 * DriverError from the play or from that comparison only sets the exit code, so the picture, the
 * tally and the closing of the game still follow and a failed run shows how far it came.
 */
#include "playtest/robot/campaign.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands/commands.hpp"
#include "playtest/commands/pace_flags.hpp"
#include "playtest/robot/figures.hpp"

namespace {

// Counts the stages of the restaurants alone. A tally's `stages` holds the special levels too, so
// `stages - mainStages` is the number of special stages.
constexpr int mainStages = restaurantCount * levelsPerRestaurant * stagesPerLevel;

void printTally(const Campaign::Tally& tally, const Driver& game) {
    int attempts = 0, most = 0;
    for (const auto& [stage, count] : tally.attempts) {
        attempts += count;
        most = std::max(most, count);
    }
    fmt::print("{} upgrades, {} restarts, {} waits for energy\n", tally.upgrades, tally.restarts, tally.waitsForEnergy);
    // The cast comes before the divisions so that part hours survive. At 60 frames a second,
    // 324000 frames would be 5400 seconds, printed as 1.5 hours.
    fmt::print("won {} of {} stages in {} attempts (at most {} for one) and {:.1f} hours of play\n", tally.won,
               tally.stages, attempts, most, double(game.framesPlayed()) / Driver::framesPerSecond / 3600);
    // Restaurants count from 1 but `wonIn` from 0. With `restaurantsOpen` at 2, the lines for
    // restaurant 3 and beyond end in "never opened".
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        fmt::print("restaurant {}: won {} of {}{}\n", restaurant, tally.wonIn.at(restaurant - 1),
                   levelsPerRestaurant * stagesPerLevel, restaurant > tally.restaurantsOpen ? ", never opened" : "");
    }
    fmt::print("special levels: won {} of {}\n", tally.specialsWon, tally.stages - mainStages);
    // Leaving here skips the line on replays as well as the one on boosters.
    if (tally.boostersBought.empty()) return;
    int bought = 0;
    std::string kinds;
    for (const auto& [kind, count] : tally.boostersBought) {
        bought += count;
        // A kind that was bought but never used has no entry in `boostersUsed`, where `at` would
        // throw, so it is looked up first and shown as 0.
        kinds += fmt::format("{}{} {} (used {})", kinds.empty() ? "" : ", ", count, djName::booster(kind),
                             tally.boostersUsed.contains(kind) ? tally.boostersUsed.at(kind) : 0);
    }
    fmt::print("bought {} boosters with {} coins: {}\n", bought, tally.coinsOnBoosters, kinds);
    fmt::print("replayed won stages {} times, for {} coins\n", tally.replays, tally.coinsFromReplays);
}

/// What the named paces must achieve. Any other pace is only reported.
void checkFigures(const PaceChoice& pace, bool boosters, const Campaign::Tally& tally) {
    if (pace.isChanged()) return;
    // Steady has to win everything, special levels included, while the casual check below leaves
    // them out.
    if (pace.name == "steady" && tally.won < tally.stages)
        throw DriverError(fmt::format("steady won only {} of {} stages", tally.won, tally.stages));
    // `won` includes the special levels: 310 won with 10 of them special leaves 300 to hold
    // against the casual figure.
    const int mainWon = tally.won - tally.specialsWon;
    if (pace.name == "casual" && (tally.restaurantsOpen < restaurantCount || mainWon < figures::casualCampaignWins)) {
        throw DriverError(fmt::format("casual opened {} restaurants and won {} of {} stages, not {}",
                                      tally.restaurantsOpen, mainWon, mainStages, figures::casualCampaignWins));
    }
    // A beginner is judged by restaurants opened, not by stages won, and only when playing with
    // boosters; without them no figure applies.
    if (pace.name == "beginner" && boosters && tally.restaurantsOpen < figures::beginnerCampaignWithBoostersOpens) {
        throw DriverError(fmt::format("beginner with boosters opened {} restaurants, not {}", tally.restaurantsOpen,
                                      figures::beginnerCampaignWithBoostersOpens));
    }
}

int play(const PlaytestFlags& flags, const PaceChoice& pace, const std::string& picture, bool boosters) {
    if (!flags.driver.launch.dataFolder.empty())
        throw DriverError("a campaign makes a data folder of its own: leave out --data-dir");
    // A pace that does not tap gives an empty value here. This test must stay ahead of the
    // dereference that builds the Campaign.
    if (!pace.pace()) throw DriverError("a campaign needs a pace that taps");
    Driver game(flags.driver);
    game.launch();
    Campaign campaign(game, *pace.pace(), flags.driver.seed, std::cout, boosters);
    int exitCode = 0;
    // The launch stands outside the try, so a game that fails to start ends the command at once
    // with no tally. Exceptions other than DriverError also pass straight through.
    try {
        campaign.play();
        checkFigures(pace, boosters, campaign.tally());
    } catch (const DriverError& error) {
        fmt::print(stderr, "playtest: seed {}: {}\n", flags.driver.seed, error.what());
        exitCode = 1;
    }
    // Must come before `finish`, which ends the game.
    if (!picture.empty()) game.shot(picture);
    printTally(campaign.tally(), game);
    // `finish` runs whatever happened above, and the larger code wins, so neither a failed
    // campaign nor errors from the game can be hidden by the other's 0.
    return std::max(finish(game), exitCode);
}

}  // namespace

Command addCampaignCommand(CLI::App& program) {
    struct Arguments {
        std::string picture;
        PaceChoice pace{.name = "steady"};
        bool boosters = false;
    };
    // CLI11 keeps references to these fields and writes to them when it parses, after this
    // function has returned. The block therefore lives on the heap, and the callback's copy of the
    // pointer keeps it alive.
    const auto given = std::make_shared<Arguments>();
    CLI::App* command = program.add_subcommand("campaign", "Let the robot play a new profile to the end of the game");
    command->add_option("--shot", given->picture, "Save a picture of the screen where it ends")->type_name("FILE");
    addPaceFlags(*command, given->pace, "The pace of play")->capture_default_str();
    // The limits in the help text are read from a default Persistence, so they follow when its
    // defaults change.
    command->add_flag("--boosters", given->boosters,
                      fmt::format("After two losses of a stage, buy with coins a booster against each thing that beat "
                                  "it there, and use them. When stuck, replay the won stage that pays best to earn "
                                  "them (at most {} replays in all, and {} tries of a stage with boosters after it was "
                                  "set aside)",
                                  Campaign::Persistence{}.replays, Campaign::Persistence{}.comebacks));
    return {command,
            [given](const PlaytestFlags& flags) { return play(flags, given->pace, given->picture, given->boosters); }};
}
