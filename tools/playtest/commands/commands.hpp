#pragma once

#include <functional>

#include "playtest/driver/driver.hpp"

namespace CLI {
class App;
}

/// The flags that every subcommand shares.
struct PlaytestFlags {
    DriverOptions driver;
    bool nowGiven = false;
    bool seedGiven = false;
    bool fresh = false;
    std::string scene;
    std::optional<int> level;
    bool kitchen = false;
};

/// One subcommand. `run` is called after parsing if it was the chosen one, and gives the exit code.
struct Command {
    CLI::App* flags;
    std::function<int(const PlaytestFlags&)> run;
};

Command addScriptCommand(CLI::App& program);
Command addStagesCommand(CLI::App& program);
Command addBalanceCommand(CLI::App& program);
Command addDraftCommand(CLI::App& program);
Command addGalleryCommand(CLI::App& program);
Command addCampaignCommand(CLI::App& program);
Command addMonkeyCommand(CLI::App& program);
Command addBenchCommand(CLI::App& program);

/// Ends the game as closing the window does and prints its errors. Gives 0 if there were none.
int finish(Driver& driver);
