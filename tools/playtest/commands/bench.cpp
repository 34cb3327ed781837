/*
 * Runs the parts of the bench in the order of their table, or just the one that the command line
 * names, with SDL set to need neither screen nor sound card.
 */
#include "playtest/commands/bench/bench.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "playtest/commands/commands.hpp"

namespace {

// The window part stays first, because it reads the peak memory of this whole process, which would
// include whatever ran before. The names must match those that the PART option accepts.
const std::pair<std::string, void (*)(const DriverOptions&)> parts[] = {
    {"window", benchAgainstEmptyWindow},
    {"frames", benchBusyFrames},
    {"scenes", benchSceneLoads},
    {"dialogs", benchDialogs},
};

int run(const DriverOptions& options, const std::string& only) {
    if (!options.launch.dataFolder.empty()) throw DriverError("the bench plays only in folders of its own");
    // Line buffering shows each figure as soon as it is printed, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // For the programs that the bench starts as well.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    for (const auto& [name, measure] : parts) {
        if (only.empty() || only == name) measure(options);
    }
    return 0;
}

}  // namespace

Command addBenchCommand(CLI::App& program) {
    // Shared with the returned callback, since parsing fills it in after this function has
    // returned.
    const auto only = std::make_shared<std::string>();
    CLI::App* command = program.add_subcommand("bench", "Measure speed and memory; use a release build");
    command->add_option("PART", *only, "Measure one part alone")
        ->check(CLI::IsMember({"window", "frames", "scenes", "dialogs"}));
    return {command, [only](const PlaytestFlags& flags) { return run(flags.driver, *only); }};
}
