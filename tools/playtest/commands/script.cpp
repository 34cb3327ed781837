#include "playtest/driver/script.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "platform/desktop/system_clock.hpp"
#include "playtest/commands/commands.hpp"
#include "playtest/driver/profile_setup.hpp"
#include "playtest/robot/career.hpp"

namespace {

/// Unless it is asked to start afresh, a script plays where and when the game itself would.
DriverOptions optionsFor(const PlaytestFlags& flags) {
    DriverOptions options = flags.driver;
    if (flags.fresh) return options;
    if (options.launch.dataFolder.empty()) options.launch.dataFolder = platform::userDataFolder();
    if (!flags.nowGiven) options.now = platform::SystemClock().now();
    return options;
}

/// What a player who comes to the level has bought with the takings of every stage before it, and what is left.
void equipKitchenFor(int level) {
    const std::vector<CareerStep> career = planCareer(tables());
    const int stage = stageRecordOf(level, 0);
    const auto step = std::ranges::find(career, stage, &CareerStep::stage);
    if (step == career.end()) throw DriverError(fmt::format("level {} has no place in the career", level));
    profile().m_foodLev = step->player.m_foodLev;
    profile().m_DeviceLev = step->player.m_DeviceLev;
    profile().m_cantingLevel = step->player.m_cantingLevel;
    profile().m_curMoney = step->player.m_curMoney;
}

int play(const PlaytestFlags& flags, std::istream& script) {
    // A profile made up for a test is never written over the player's own.
    if (flags.level && !flags.fresh && flags.driver.launch.dataFolder.empty())
        throw DriverError("--level needs --fresh or --data-dir");
    Driver driver(optionsFor(flags));
    try {
        driver.launch();
        if (flags.level) {
            finishTutorial();
            advanceToLevel(*flags.level);
            if (flags.kitchen) equipKitchenFor(*flags.level);
        }
        if (!flags.scene.empty()) openScene(driver, flags.scene);
        runScript(driver, script, std::cout);
    } catch (const DriverError&) {
        finish(driver);
        throw;
    }
    return finish(driver);
}

}  // namespace

Command addScriptCommand(CLI::App& program) {
    const auto file = std::make_shared<std::string>();
    CLI::App* command = program.add_subcommand("script", "Run the commands of a file")->footer(scriptHelp);
    command->add_option("FILE", *file, "The script; - is standard input")->required();
    return {command, [file](const PlaytestFlags& flags) {
                if (*file == "-") return play(flags, std::cin);
                std::ifstream script(*file);
                if (!script || std::filesystem::is_directory(*file)) throw DriverError("cannot read " + *file);
                return play(flags, script);
            }};
}
