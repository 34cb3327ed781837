#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "framework/framework_test.hpp"
#include "framework/profile/save_format.hpp"
#include "framework/profile/save_store.hpp"
#include "framework/sample_save.hpp"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

class SaveFile : public FrameworkTest {
protected:
    /// Leaves a save with 222 coins, and one with 111 before it.
    void playTwoSaves() {
        game.launch();
        profile().m_curMoney = 111;
        profile().saveFile();
        profile().m_curMoney = 222;
        game.close();
    }
    void overwrite(const std::string& suffix, const std::string& bytes) {
        FileUtils::CreateFileWithBinary(savePath() + suffix, bytes);
    }
    int coinsOnDisk() const { return readSave(savedBytes(), tables(), game.now()).profile.m_curMoney; }
    /// Every file in the save's folder, and its bytes.
    std::map<std::string, std::string> saveFolder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.dataFolder() + "/0")) {
            files[entry.path()] = entry.is_regular_file() ? FileUtils::read(entry.path()).value_or("?") : "";
        }
        return files;
    }
};

TEST_F(SaveFile, ANewPlayerIsSavedWhenTheGameEnds) {
    game.launch();
    EXPECT_TRUE(app().m_isNewPlayer);
    EXPECT_EQ(profile().m_curMoney, 500);
    EXPECT_EQ(profile().m_gq[0], (gqIndex{0, 0, -1, -1}));
    EXPECT_TRUE(profile().isStepFinished(4) && !profile().isStepFinished(0));
    EXPECT_TRUE(profile().m_clothData[0] && !profile().m_clothData[1]);
    profile().addDiamonds(7);
    const SavedProfile before = snapshot();

    game.restart();
    EXPECT_FALSE(app().m_isNewPlayer);
    EXPECT_EQ(profile().m_curRmb, 7);
    EXPECT_EQ(profile().dailyTask, before.dailyTask);
    EXPECT_THAT(game.toasts(), IsEmpty());
}

TEST_F(SaveFile, AProfileWithEveryFieldSetComesBackWholeAfterARestart) {
    game.launch();
    const SavedProfile sample = SampleSave().profile;
    profile().SavedProfile::operator=(sample);
    game.restart();

    SavedProfile expected = sample;
    // Energy comes back and play time runs on while the game is open.
    expected.m_power = profile().m_power;
    expected.m_lastPowerTime = profile().m_lastPowerTime;
    expected.m_curOnlineTime = profile().m_curOnlineTime;
    EXPECT_TRUE(snapshot() == expected);
    EXPECT_GT(profile().m_power, sample.m_power);
}

TEST_F(SaveFile, ADamagedSaveIsKeptAndThePreviousOneTakesItsPlace) {
    playTwoSaves();
    const std::string cut = savedBytes().substr(0, 900);
    overwrite("", cut);
    game.launch();
    EXPECT_EQ(profile().m_curMoney, 111);
    EXPECT_EQ(coinsOnDisk(), 111);
    EXPECT_EQ(FileUtils::read(savePath() + ".damaged"), cut);
    EXPECT_THAT(game.toasts(), ElementsAre(HasSubstr("The one before it")));
}

TEST_F(SaveFile, WithNothingSoundLeftANewGameBeginsAndNoDamagedFileIsLost) {
    playTwoSaves();
    for (const char* rubbish : {"first", "second"}) {
        overwrite("", rubbish);
        overwrite(".previous", "");
        game.launch();
        EXPECT_EQ(profile().m_curMoney, 500);
        game.close();
    }
    EXPECT_EQ(FileUtils::read(savePath() + ".damaged"), "first");
    EXPECT_EQ(FileUtils::read(savePath() + ".damaged-2"), "second");
    EXPECT_THAT(game.toasts(), ElementsAre(HasSubstr("new game"), HasSubstr("new game")));
}

TEST_F(SaveFile, ASaveThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    struct Case {
        std::string folder;  ///< put in the place of this file
        bool damaged;        ///< whether the save itself is damaged, so that the previous one is needed
    };
    for (const auto& [folder, damaged] : {Case{"", false}, Case{".previous", true}}) {
        playTwoSaves();
        if (damaged) overwrite("", "rubbish");
        std::filesystem::remove(savePath() + folder);
        std::filesystem::create_directories(savePath() + folder + "/inside");
        const auto before = saveFolder();
        EXPECT_THAT([&] { game.launch(); }, testing::ThrowsMessage<DriverError>(
                                                HasSubstr("cannot read " + savePath() + folder + ": Is a directory")));
        EXPECT_EQ(saveFolder(), before);
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
    if (geteuid() == 0) return;  // which reads whatever it likes
    playTwoSaves();
    std::filesystem::permissions(savePath(), std::filesystem::perms::none);
    EXPECT_THAT([&] { game.launch(); }, testing::ThrowsMessage<DriverError>(HasSubstr("Permission denied")));
    std::filesystem::permissions(savePath(), std::filesystem::perms::owner_all);
    EXPECT_EQ(coinsOnDisk(), 222);
}

TEST_F(SaveFile, AWriteThatFailsHalfwayIsLoggedAndLeavesTheOldFile) {
    playTwoSaves();
    game.launch();
    profile().m_curMoney = 333;

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{2000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    profile().saveFile();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(coinsOnDisk(), 222);
    EXPECT_THAT(game.log(), HasSubstr("Saving failed"));
    profile().saveFile();
    EXPECT_EQ(coinsOnDisk(), 333);
}

TEST_F(SaveFile, ThePreviousCopyThatCannotBeKeptDoesNotStopTheSave) {
    for (const std::string blocker : {".previous", ".previous.new"}) {
        playTwoSaves();
        std::filesystem::remove(savePath() + blocker);
        std::filesystem::create_directory(savePath() + blocker);
        overwrite(blocker + "/kept", "a folder in the way");
        game.launch();
        profile().m_curMoney = 333;
        profile().saveFile();
        EXPECT_EQ(coinsOnDisk(), 333) << blocker;
        EXPECT_THAT(game.log(), HasSubstr("Cannot keep the previous save")) << blocker;
        game.close();
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, AFailedSaveIsToldOnceUntilASaveHasWorkedAgain) {
    struct Case {
        bool chinese;
        std::string diskFull, noFolder;
    };
    for (const auto& [chinese, diskFull, noFolder] :
         {Case{false, "Your progress could not be saved.\nThe disk is full.",
               "Your progress could not be saved.\nIs a directory"},
          Case{true, "进度未能保存。\n磁盘已满。", "进度未能保存。\nIs a directory"}}) {
        if (chinese) speakChinese();
        playTwoSaves();
        game.launch();
        const size_t earlier = game.journal().alerts.size();
        const auto alerts = [&] {
            return std::vector(game.journal().alerts.begin() + earlier, game.journal().alerts.end());
        };
        const std::string draft = savePath() + ".new";
        // The save is written there first, and a write to this device always finds the disk full.
        const auto fillTheDisk = [&] { std::filesystem::create_symlink("/dev/full", draft); };
        const auto save = [&](int coins) {
            profile().m_curMoney = coins;
            profile().saveFile();
            game.step();
        };

        fillTheDisk();
        save(333);
        EXPECT_THAT(alerts(), ElementsAre(diskFull));
        EXPECT_EQ(game.text("alert/text"), diskFull);
        fillTheDisk();
        save(444);
        EXPECT_FALSE(std::filesystem::is_symlink(draft)) << "every later save is tried";
        EXPECT_EQ(alerts().size(), 1);
        EXPECT_EQ(coinsOnDisk(), 222);

        game.tap("alert/ok");
        save(555);
        EXPECT_EQ(coinsOnDisk(), 555);
        std::filesystem::create_directories(draft + "/inside");
        save(666);
        EXPECT_THAT(alerts(), ElementsAre(diskFull, noFolder));
        game.close();
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, AProfileThatCouldNotBeLoadedAgainIsNotWritten) {
    playTwoSaves();
    game.launch();
    profile().m_curMoney = 333;
    profile().m_equipCloth = 99;
    profile().saveFile();
    EXPECT_EQ(coinsOnDisk(), 222);
    EXPECT_THAT(game.log(), HasSubstr("Saving failed: the worn costume"));
}

TEST_F(SaveFile, AProcessKilledWhileSavingLosesOnlyTheSaveUnderWay) {
    game.launch();
    const SaveStore store(savePath());
    SavedProfile player = snapshot();
    for (int round = 0; round < 40; ++round) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (player.m_curMoney = 1;; ++player.m_curMoney) {
                store.save(writeSave(player, game.now()));
                if (write(finished[1], "+", 1) != 1) _exit(1);
            }
        }
        close(finished[1]);
        char mark;
        int saves = int(read(finished[0], &mark, 1));
        usleep(round * 73);  // Only spreads the kills over the steps of a save.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(finished[0], &mark, 1) == 1) ++saves;
        close(finished[0]);

        int coins = 0;
        const auto outcome = store.load(
            [&](const std::string& bytes) { coins = readSave(bytes, tables(), game.now()).profile.m_curMoney; });
        ASSERT_EQ(outcome, SaveStore::Outcome::loaded);
        EXPECT_THAT(coins, testing::AnyOf(saves, saves + 1));
    }
}

}  // namespace
