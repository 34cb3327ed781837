/*
 * Lets a command take a pace by name and change single figures of it: parsing fills a PaceChoice,
 * and pace() merges it into one Pace, so call that only after the command line is parsed.
 */
#include "playtest/commands/pace_flags.hpp"

#include <CLI/CLI.hpp>

std::optional<Pace> PaceChoice::pace() const {
    std::optional<Pace> named = paceNamed(name.empty() ? "steady" : name);
    if (!isChanged()) return named;
    // Idle has no figures of its own, so steady's fill the gaps: idle with a reaction of 2 gets
    // steady's taps and waste.
    Pace changed = named.value_or(steadyPace);
    changed.tapsPerSecond = tapsPerSecond.value_or(changed.tapsPerSecond);
    changed.reaction = reaction.value_or(changed.reaction);
    changed.wasted = wasted.value_or(changed.wasted);
    return changed;
}

// The options write into choice while the command line is parsed, so it must live until then.
CLI::Option* addPaceFlags(CLI::App& command, PaceChoice& choice, const std::string& paceHelp) {
    std::vector<std::string> names;
    for (const NamedPace& each : namedPaces) names.emplace_back(each.name);
    CLI::Option* pace = command.add_option("--pace", choice.name, paceHelp)->check(CLI::IsMember(names));
    command
        .add_option("--taps-per-second", choice.tapsPerSecond, "At most so many taps a second, in place of the pace's")
        ->check(CLI::Range(0.1f, 10.0f));
    command.add_option("--reaction", choice.reaction, "Seconds to notice something new, in place of the pace's")
        ->check(CLI::Range(0.0f, 5.0f));
    command
        .add_option("--wasted", choice.wasted,
                    "The share of all taps that do nothing, such as 0.1, in place of the pace's")
        ->check(CLI::Range(0.0f, 0.9f));
    return pace;
}
