#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "playtest/driver/temp_folder.hpp"

using testing::HasSubstr;

namespace {

/// Runs the built programs from a shell, with no display and no sound device, in a home folder of their own. The
/// message boxes of a run are written to the file `box` there.
class Programs : public testing::Test {
protected:
    int run(const std::string& commands) { return runAs("", commands); }

    /// Whether runAsPlayer() can run as a player who is not root, and who owns the home folder.
    bool canRunAsPlayer() {
        if (geteuid() != 0) return true;
        return std::system("command -v setpriv >/dev/null") == 0 && chown(home.path().c_str(), nobody, nobody) == 0;
    }
    /// As such a player, who may read and write only what the permissions allow.
    int runAsPlayer(const std::string& commands) {
        return runAs(geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "", commands);
    }

    static constexpr uid_t nobody = 65534;
    TempFolder home;

private:
    int runAs(const std::string& user, const std::string& commands) {
        std::filesystem::remove(home.file("box"));
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        home.write("run.sh",
                   "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME LANG LC_ALL LC_MESSAGES\n"
                   "export HOME=$PWD SDL_AUDIODRIVER=none PATH='" +
                       programs +
                       "':$PATH LD_PRELOAD=" MESSAGE_BOX_SHIM
                       " MARIVEND_TEST_MESSAGE_BOX=$PWD/box\n"
                       // The sanitizers' runtime would otherwise insist on coming first.
                       "export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\n" +
                       commands);
        return WEXITSTATUS(std::system(("cd '" + home.path() + "' && " + user + "sh run.sh >out 2>err").c_str()));
    }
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
        // Something is at the save's place, even if it is a link to nowhere.
        {"rm -r .local/share/marivend/0/gameDate.assets; ln -s gone .local/share/marivend/0/gameDate.assets;"
         "SDL_VIDEODRIVER=offscreen timeout 20 marivend; code=$?; test -L .local/share/marivend/0/gameDate.assets || "
         "exit 0; exit $code",
         "cannot read " + home.path() + "/.local/share/marivend/0/gameDate.assets: a link to a missing file"},
    };
    for (const auto& [command, message] : cases) {
        EXPECT_NE(run(command), 0) << command;
        const std::string said = home.read("err");
        EXPECT_THAT(said, HasSubstr(message)) << command;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST_F(Programs, ASecondCopyOnADataFolderSaysSoInThePlayersLanguageAndTouchesNothing) {
    // The shell holds the lock on the folder as a first copy would, and stays out of the folder otherwise.
    EXPECT_EQ(run(R"sh(mkdir data; exec 9<data; flock -n 9 || exit 9
        export SDL_VIDEODRIVER=offscreen
        timeout 20 marivend --data-dir data && exit 1
        timeout 20 marivend --data-dir data --language zh && exit 2
        LANG=zh_CN.UTF-8 timeout 20 marivend --data-dir data && exit 3
        echo | playtest --data-dir data script - && exit 4
        test -z "$(ls -A data)")sh"),
              0)
        << home.read("err");
    const std::string data = home.path() + "/data";
    const std::string chinese = "数据文件夹 " + data + " 正被另一个运行中的游戏使用。";
    EXPECT_EQ(home.read("err"), "marivend: the game is already running with the data folder " + data +
                                    "\nmarivend: " + chinese + "\nmarivend: " + chinese +
                                    "\nplaytest: the game is already running with the data folder " + data + "\n");
    const std::string title = "Quellaro 2: Marivend\n";
    EXPECT_EQ(home.read("box"), title + "The game is already running with the data folder " + data + ".\n" + title +
                                    chinese + "\n" + title + chinese + "\n");
}

TEST_F(Programs, ADataFolderThatMayNotBeWrittenToIsRefusedWithTheReason) {
    if (!canRunAsPlayer()) GTEST_SKIP() << "setpriv is missing, and root may write to any folder";
    // The log was there before the folder was made read-only, so it can still be written to.
    EXPECT_EQ(runAsPlayer("mkdir ro && : >ro/marivend.log && chmod a-w ro && marivend --data-dir ro"), 1);
    const std::string sentence = "annot write to the data folder " + home.path() + "/ro: Permission denied";
    EXPECT_EQ(home.read("err"), "marivend: c" + sentence + "\n");
    EXPECT_EQ(home.read("box"), "Quellaro 2: Marivend\nC" + sentence + ".\n");
    EXPECT_THAT(home.read("ro/marivend.log"), HasSubstr("c" + sentence));

    EXPECT_EQ(runAsPlayer("marivend --data-dir ro --language zh; code=$?; playtest --data-dir ro script -; exit $code"),
              1);
    const std::string chinese = "无法写入数据文件夹 " + home.path() + "/ro：没有写入权限。";
    EXPECT_EQ(home.read("err"), "marivend: " + chinese + "\nplaytest: c" + sentence + "\n");
    EXPECT_EQ(home.read("box"), "Quellaro 2: Marivend\n" + chinese + "\n");
}

TEST_F(Programs, SettingsOrASaveThatCannotBeReadStopTheStartAndAreLeftAsTheyAre) {
    if (!canRunAsPlayer()) GTEST_SKIP() << "setpriv is missing, and root reads whatever it likes";
    ASSERT_EQ(runAsPlayer("echo | playtest --data-dir data script -"), 0) << home.read("err");
    for (const std::string file : {"stored_settings.json", "0/gameDate.assets"}) {
        const std::string bytes = home.read("data/" + file);
        ASSERT_NE(bytes, "") << file;
        const std::string path = home.path() + "/data/" + file;
        EXPECT_EQ(
            runAsPlayer("chmod a-r data/" + file +
                        "; echo | playtest --data-dir data script -; code=$?\n"
                        "SDL_VIDEODRIVER=offscreen timeout 20 marivend --data-dir data; test $? = 1 && exit $code"),
            1)
            << file;
        EXPECT_EQ(home.read("err"), "playtest: cannot read " + path + ": Permission denied\nmarivend: cannot read " +
                                        path + ": Permission denied\n");
        EXPECT_EQ(home.read("box"), "Quellaro 2: Marivend\nCannot read " + path + ": Permission denied.\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
        EXPECT_EQ(home.read("data/" + file), bytes) << file;
    }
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

TEST_F(Programs, AKitchenForALevelIsKeptInTheSave) {
    // Each folder is made with one run and looked at in a second, so what is seen is what the save kept.
    ASSERT_EQ(
        run("mkdir plain kitchen && echo | playtest --data-dir plain --level 35 script - &&"
            " echo | playtest --data-dir kitchen --level 35 --kitchen script - &&"
            " for f in plain kitchen; do printf 'until map\\ntree\\n' | playtest --data-dir $f script - > $f.tree;"
            " done"),
        0)
        << home.read("err");
    const auto coins = [&](const std::string& folder) {
        const std::string tree = home.read(folder + ".tree");
        const std::size_t icon = tree.find("sprite=UI/other/coin");
        const std::size_t text = tree.find("text=\"", icon);
        return icon == std::string::npos ? -1 : std::stoi(tree.substr(text + 6));
    };
    EXPECT_GT(coins("kitchen"), coins("plain") + 1000);
}
