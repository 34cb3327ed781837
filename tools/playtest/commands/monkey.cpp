/*
 * Adds the monkey command and plays random lives one after another, each with the next seed, until
 * enough frames are played or a life fails. Every life writes into the same Coverage, which is
 * printed after the last one along with the count of faults. A life that fails prints the command
 * that replays it, and the run goes on only if asked to. The exit code is 1 after any fault, or
 * when every scene was demanded and one was not reached.
 */
#include "playtest/commands/monkey/monkey.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "framework/data/constants.hpp"
#include "platform/desktop/stop_signals.hpp"
#include "playtest/commands/commands.hpp"

namespace {

constexpr long long lifeFrames = 20'000;

/// Every scene that a player can reach.
constexpr const char* playerScenes[] = {AllMap::LOADING,    AllMap::ZHUJIEMIAN, AllMap::DADITU,  AllMap::CLOTH,
                                        AllMap::BINGJILING, AllMap::NIUPAIDIAN, AllMap::HAIXAIN, AllMap::SHOUSI};

struct MonkeyFlags {
    long long frames = 200'000;
    bool trace = false;
    bool keepGoing = false;
    bool listMissed = false;
    bool everyScene = false;
    std::string shot;
};

/// Plays one life, and gives the frames it took and whether it was sound.
std::pair<long long, bool> live(const DriverOptions& options, const MonkeyFlags& flags, Coverage& coverage) {
    // Taken from the whole request and not from what is left of it, so that the printed seed and
    // frame count describe the life exactly. A request for 50000 frames therefore plays three
    // lives of 20000 if all are sound.
    const long long frames = std::min(flags.frames, lifeFrames);
    Monkey monkey(options, coverage, flags.trace);
    // Printed first, so that it is the last line after a crash.
    fmt::print("--seed {} --frames {}: {}\n", options.seed, frames, monkey.describe());
    try {
        monkey.play(frames);
        const long long played = monkey.game().framesPlayed();
        return {played, finish(monkey.game()) == 0};
    } catch (const std::runtime_error& fault) {
        // A stop asked for from outside also arrives here as an exception. Passing it on keeps it
        // from counting as a fault and from starting the next life under --keep-going.
        if (platform::stopSignalled()) throw;
        fmt::print("FAILED at frame {}: {}\nReplay it with: playtest monkey --seed {} --frames {} --trace\n",
                   monkey.game().framesPlayed(), fault.what(), options.seed, frames);
        // A fault can also come when the game is already closed, and then there is nothing to
        // picture.
        if (!flags.shot.empty() && monkey.game().running()) monkey.game().shot(flags.shot);
        return {monkey.game().framesPlayed(), false};
    }
}

void report(const Coverage& coverage, bool listMissed) {
    for (const auto& [scene, frames] : coverage.framesByScene) fmt::print("  {:14}{:10} frames\n", scene, frames);
    fmt::print("  {} distinct buttons hit, {} stages won, {} restarts, {} searches for a way forward\n",
               coverage.buttonsHit.size(), coverage.stagesWon, coverage.restarts, coverage.searches);
    for (const std::string& button : coverage.buttonsSeen) {
        // What is listed was offered on the screen but never chosen, or never had a point that a
        // press could reach.
        if (listMissed && !coverage.buttonsHit.contains(button)) fmt::print("  never hit: {}\n", button);
    }
}

/// Names each scene that no life reached, and says whether there was any.
bool missedScenes(const Coverage& coverage) {
    bool missed = false;
    for (const char* scene : playerScenes) {
        // A scene has an entry as soon as one move has begun in it, even if that move took no
        // frames.
        if (coverage.framesByScene.contains(scene)) continue;
        fmt::print("FAILED: no life reached the scene {}\n", scene);
        missed = true;
    }
    return missed;
}

int run(DriverOptions options, const MonkeyFlags& flags) {
    // Lives overwrite their profile and put back old saves, so a folder named by the user is
    // refused.
    if (!options.launch.dataFolder.empty()) throw DriverError("the monkey plays only in folders of its own");
    // Flushes at each line even into a pipe or a file, so that the seed of a life is out before a
    // crash can lose it.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    Coverage coverage;
    long long played = 0;
    int faults = 0;
    // The check on --frames makes the target positive, so at least one life is played. The seed
    // advances in the local copy of the options.
    for (; played < flags.frames && (faults == 0 || flags.keepGoing); ++options.seed) {
        const auto [frames, sound] = live(options, flags, coverage);
        played += frames;
        faults += !sound;
    }
    fmt::print("{} frames, {} faults\n", played, faults);
    report(coverage, flags.listMissed);
    // The scenes are looked at only under the flag, so that no failure is printed for a run that
    // did not ask for them.
    const bool missed = flags.everyScene && missedScenes(coverage);
    return faults == 0 && !missed ? 0 : 1;
}

}  // namespace

Command addMonkeyCommand(CLI::App& program) {
    // The parser fills these fields after this function has returned. The returned lambda shares
    // their ownership and so keeps them alive until the run.
    const auto own = std::make_shared<MonkeyFlags>();
    CLI::App* command = program.add_subcommand("monkey", "Play at random, and fail on any fault or dead end");
    command->footer(
        "Each life of 20000 frames has a new profile and the next seed. The profiles take the restaurants in turn.");
    command->add_option("--frames", own->frames, "Frames to play, at least")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command->add_flag("--trace", own->trace, "Print every move");
    command->add_flag("--keep-going", own->keepGoing, "Go on with the next seed after a fault");
    command->add_flag("--missed", own->listMissed, "List the buttons that were shown but never hit");
    command->add_flag("--every-scene", own->everyScene, "Fail unless the lives reach every scene, each restaurant too");
    command->add_option("--shot", own->shot, "Write a picture of the fault")->type_name("FILE");
    return {command, [own](const PlaytestFlags& flags) { return run(flags.driver, *own); }};
}
