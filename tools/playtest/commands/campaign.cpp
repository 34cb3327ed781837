#include "playtest/robot/campaign.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands/commands.hpp"

namespace {

void printTally(const Campaign::Tally& tally, const Driver& game) {
    int attempts = 0, most = 0;
    for (const auto& [stage, count] : tally.attempts) {
        attempts += count;
        most = std::max(most, count);
    }
    fmt::print("{} upgrades, {} restarts, {} waits for energy\n", tally.upgrades, tally.restarts, tally.waitsForEnergy);
    fmt::print("won {} of {} stages in {} attempts (at most {} for one) and {:.1f} hours of play\n", tally.won,
               tally.stages, attempts, most, double(game.framesPlayed()) / Driver::framesPerSecond / 3600);
}

void checkNothingWasBought(const Driver& game) {
    const auto isReward = [](const auto& advert) { return advert.kind == platform::AdvertKind::reward; };
    if (!game.journal().purchases.empty() || std::ranges::any_of(game.journal().adverts, isReward))
        throw DriverError("the robot asked for a purchase or a reward video");
}

int play(const PlaytestFlags& flags, const std::string& picture) {
    if (!flags.driver.launch.dataFolder.empty()) throw DriverError("a campaign plays in an empty folder of its own");
    Driver game(flags.driver);
    game.launch();
    Campaign campaign(game, flags.driver.seed, std::cout);
    int exitCode = 0;
    try {
        campaign.play();
        checkNothingWasBought(game);
    } catch (const DriverError& error) {
        fmt::print(stderr, "playtest: seed {}: {}\n", flags.driver.seed, error.what());
        exitCode = 1;
    }
    if (!picture.empty()) game.shot(picture);
    printTally(campaign.tally(), game);
    return std::max(finish(game), exitCode);
}

}  // namespace

Command addCampaignCommand(CLI::App& program) {
    const auto picture = std::make_shared<std::string>();
    CLI::App* command = program.add_subcommand("campaign", "Let the robot play a new profile to the end of the game");
    command->add_option("--shot", *picture, "Save a picture of the screen where it ends")->type_name("FILE");
    return {command, [picture](const PlaytestFlags& flags) { return play(flags, *picture); }};
}
