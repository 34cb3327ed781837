#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

#include "playtest/driver/temp_folder.hpp"

using testing::HasSubstr;

namespace {

/// Runs the built programs from a shell, with no display and no sound device, in a home folder of their own.
class Programs : public testing::Test {
protected:
    int run(const std::string& commands) {
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        home.write("run.sh",
                   "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME\n"
                   "export HOME=$PWD SDL_AUDIODRIVER=none PATH='" +
                       programs + "':$PATH\n" + commands);
        return WEXITSTATUS(std::system(("cd '" + home.path() + "' && sh run.sh >out 2>err").c_str()));
    }

    TempFolder home;
};

}  // namespace

TEST_F(Programs, WhatStopsThemIsSaidInOneLine) {
    home.write("bad.toml", "[web]\nupload = 1");
    const std::pair<std::string, std::string> cases[] = {
        {"marivend --bogus", "--bogus"},
        {"marivend --language fr", "--language"},
        {"marivend --config none.toml", "none.toml: no such settings file"},
        {"marivend --config bad.toml", "bad.toml:2"},
        {"marivend --data-dir bad.toml/x", "cannot write to the data folder"},
        {"marivend", "no display"},
        {"mkdir bin; cp \"$(command -v marivend)\" bin; bin/marivend", "the assets are missing"},
        {"playtest --now 2025-02-30 script -", "--now"},
        {"playtest --size 0x10 script -", "--size"},
        {"playtest script none.txt", "cannot read none.txt"},
        {"echo 'tap nothing' | playtest script -", "line 1 (tap nothing): no visible node"},
        {"playtest --seed 5 draft", "leave out --seed"},
        {"mkdir -p empty && playtest --data-dir empty campaign", "a campaign makes a data folder of its own"},
        // From here on the save is a folder, which no copy may take for a damaged file nor write over.
        {"rm -r .local/share/marivend/0; mkdir -p .local/share/marivend/0/gameDate.assets; echo | playtest script -",
         "gameDate.assets: Is a directory"},
        {"SDL_VIDEODRIVER=offscreen marivend",
         "cannot read " + home.path() + "/.local/share/marivend/0/gameDate.assets"},
    };
    for (const auto& [command, message] : cases) {
        EXPECT_NE(run(command), 0) << command;
        const std::string said = home.read("err");
        EXPECT_THAT(said, HasSubstr(message)) << command;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST_F(Programs, ASecondCopyOnADataFolderSaysSoAndTouchesNothing) {
    // The shell holds the lock as a first copy would, and stays out of the folder otherwise.
    EXPECT_EQ(run(R"sh(mkdir data; exec 9>data/marivend.lock; flock -n 9 || exit 9
        SDL_VIDEODRIVER=offscreen timeout 20 marivend --data-dir data && exit 1
        echo | playtest --data-dir data script - && exit 2
        test "$(ls -A data)" = marivend.lock)sh"),
              0)
        << home.read("err");
    const std::string said = home.read("err");
    EXPECT_EQ(std::ranges::count(said, '\n'), 2) << said;
    EXPECT_THAT(said, HasSubstr("marivend: the game is already running with the data folder " + home.path() + "/data"));
    EXPECT_THAT(said, HasSubstr("playtest: the game is already running"));
}

TEST_F(Programs, HelpAndVersionNeedNoDisplay) {
    EXPECT_EQ(run("marivend --help && marivend --version && playtest script --help"), 0);
    EXPECT_THAT(home.read("out"), AllOf(HasSubstr("--data-dir"), HasSubstr("Marivend 1."), HasSubstr("shot FILE.png")));
}

TEST_F(Programs, SigtermEndsTheGameInOrder) {
    EXPECT_EQ(run(R"(SDL_VIDEODRIVER=offscreen marivend & game=$!
        save=.local/share/marivend/0/gameDate.assets
        until test -s $save; do kill -0 $game || exit 9; sleep 0.05; done
        rm $save
        kill -TERM $game; wait $game)"),
              0)
        << home.read("err");
    EXPECT_THAT(home.read(".local/share/marivend/stored_settings.json"), HasSubstr("deviceId"));
    EXPECT_NE(home.read(".local/share/marivend/0/gameDate.assets"), "");
}

TEST_F(Programs, ALastSaveThatFailsIsSaidOnStandardError) {
    // A folder with something in it where the save is written first cannot be written over.
    EXPECT_EQ(run(R"(SDL_VIDEODRIVER=offscreen marivend & game=$!
        save=.local/share/marivend/0/gameDate.assets
        until test -s $save; do kill -0 $game || exit 9; sleep 0.05; done
        mkdir -p $save.new/in
        kill -TERM $game; wait $game)"),
              1);
    const std::string said = home.read("err");
    EXPECT_THAT(said, testing::StartsWith("marivend: Your progress could not be saved. "));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST_F(Programs, TheMonkeyNamesEachSceneThatNoLifeReached) {
    // One short life in the parlour cannot reach the restaurants that open later.
    EXPECT_EQ(run("playtest --seed 4 monkey --frames 2000 --every-scene"), 1) << home.read("out");
    const std::string said = home.read("out");
    for (const char* scene : {"canting1", "canting3", "canting4"}) {
        EXPECT_THAT(said, HasSubstr(std::string("FAILED: no life reached the scene ") + scene));
    }
}
