/*
 * Reads the command line into one set of flags and runs the one subcommand that was chosen. The
 * shared flags are registered first, then each subcommand adds itself and hands back a Command
 * with its parser and the function to run. Parsing fills the flags through references, so they
 * live in main until the run is over. Errors thrown by the run end up on standard error with exit
 * code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/desktop/stop_signals.hpp"
#include "playtest/commands/commands.hpp"

namespace {

void readMoment(PlaytestFlags& flags, const std::string& text) {
    const auto moment = DateTime::parse(text);
    if (!moment) throw CLI::ValidationError("--now", "expected \"YYYY-MM-DD HH:MM:SS\"");
    flags.driver.now = *moment;
    flags.nowGiven = true;
}

void readSize(DriverOptions& options, const std::string& text) {
    constexpr int longestSide = 8192;
    char extra = 0;
    // The last field catches anything after the height: "1280x720" fills two fields, "1280x720p"
    // three and "1280" one, and only two are accepted. Five characters a number keep the value
    // well within an int.
    const int fields = std::sscanf(text.c_str(), "%5dx%5d%c", &options.pictureWidth, &options.pictureHeight, &extra);
    // Ordering the sides lets one test cover both: the shorter must be at least 1, the longer at
    // most 8192.
    const auto [shorter, longer] = std::minmax(options.pictureWidth, options.pictureHeight);
    if (fields != 2 || shorter < 1 || longer > longestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
}

void addFlags(CLI::App& program, PlaytestFlags& flags) {
    // Comes first because excludes("--data-dir") below looks the option up by name and throws if
    // it is not there yet. In the same way --level has to be added before --kitchen.
    platform::addLaunchFlags(program, flags.driver.launch);
    program.add_flag("--fresh", flags.fresh, "Play a new profile in a temporary folder, on a fixed date")
        ->excludes("--data-dir");
    program.add_option("--seed", flags.driver.seed, "Seed of the random source")->capture_default_str();
    program.add_option_function<std::string>(
        "--now", [&](const std::string& text) { readMoment(flags, text); },
        "The calendar at the start: \"YYYY-MM-DD HH:MM:SS\"");
    program
        .add_option("--level", flags.level,
                    "With --fresh, or on the save in --data-dir: the tutorial and all earlier levels are done")
        ->check(CLI::Range(0, 79));
    program
        .add_flag("--kitchen", flags.kitchen,
                  "With --level: the upgrades and coins of a player who won each earlier stage once and spent the "
                  "takings on the kitchen")
        ->needs("--level");
    program.add_option("--scene", flags.scene, "Scene to open once the profile is loaded")->type_name("NAME");
    program
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { readSize(flags.driver, text); },
            "Size of pictures (default: 1280x720)")
        ->type_name("WxH");
    program.add_flag("--verbose", flags.driver.verbose, "Show the log on standard error");
}

}  // namespace

int finish(Driver& driver) {
    // Closed before the errors are read, so that those reported while closing count as well.
    driver.close();
    for (const std::string& error : driver.errors()) fmt::print(stderr, "playtest: {}\n", error);
    return driver.errors().empty() ? 0 : 1;
}

int main(int argc, char** argv) {
    PlaytestFlags flags;
    CLI::App program("Plays Quellaro 2: Marivend with no display, on a virtual clock.", "playtest");
    // Set before the subcommands are added, since they inherit fallthrough; it lets the shared
    // flags stand after the subcommand's name too.
    program.require_subcommand(1)->fallthrough();
    addFlags(program, flags);
    const Command commands[] = {
        addScriptCommand(program), addStagesCommand(program),  addDraftCommand(program),    addMonkeyCommand(program),
        addBenchCommand(program),  addGalleryCommand(program), addCampaignCommand(program), addBalanceCommand(program),
    };
    if (const auto exitCode = platform::parseCommandLine(program, argc, argv)) return *exitCode;
    // Counted rather than compared, so that a seed equal to the default still counts as given.
    flags.seedGiven = program.count("--seed") > 0;

    platform::catchStopSignals();
    try {
        // The parser insists on one subcommand, so the search finds an entry.
        const auto* chosen = std::ranges::find_if(commands, [](const Command& each) { return each.flags->parsed(); });
        const int exitCode = chosen->run(flags);
        // A run cut short by a signal may still return normally; throwing makes it end with exit
        // code 1.
        if (platform::stopSignalled()) throw DriverError("interrupted");
        return exitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
