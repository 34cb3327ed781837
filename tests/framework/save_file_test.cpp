/*
 * Tests the save file on a real disk: loading, falling back to the previous copy, setting damaged
 * files aside and writing through drafts. Most tests begin with playTwoSaves(), which leaves 222
 * coins in the save and 111 in the copy before it, so the coins tell which file was used. They
 * then damage, replace or block a file, launch or save, and check both the profile and the folder.
 * Loops clear the folder between rounds, while toasts, alerts and the log keep adding up over the
 * launches of a test.
 */
#include <sys/resource.h>
#include <sys/stat.h>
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
        // Closing the game writes the second save, which moves the one with 111 coins to the
        // previous place.
        game.close();
    }
    void overwrite(const std::string& suffix, const std::string& bytes) {
        FileUtils::CreateFileWithBinary(savePath() + suffix, bytes);
    }
    // The whole file goes through readSave(), so this also demands that the save on disk is well
    // formed.
    int coinsOnDisk() const { return readSave(savedBytes(), tables(), game.now()).profile.m_curMoney; }
    /// Every file in the save's folder, and its bytes.
    std::map<std::string, std::string> saveFolder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game.dataFolder() + "/0")) {
            // Only regular files are opened. Reading a pipe that nobody writes to would block the
            // test for good, so pipes, folders and links that lead nowhere are listed with no
            // bytes.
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

    // There was no call to saveFile(), so the 7 diamonds can only come back if ending the game
    // saves.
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
    // The comparison above took its energy from the live profile and so says nothing about it.
    // This shows that it did rise from the 12 of the sample.
    EXPECT_GT(profile().m_power, sample.m_power);
}

TEST_F(SaveFile, ADamagedSaveIsKeptAndThePreviousOneTakesItsPlace) {
    playTwoSaves();
    const std::string cut = savedBytes().substr(0, 900);
    overwrite("", cut);
    game.launch();
    EXPECT_EQ(profile().m_curMoney, 111);
    // The copy that was loaded is put in the save's place during the start already, not at the
    // next save.
    EXPECT_EQ(coinsOnDisk(), 111);
    EXPECT_EQ(FileUtils::read(savePath() + ".damaged"), cut);
    EXPECT_THAT(game.toasts(), ElementsAre(HasSubstr("The one before it")));
}

TEST_F(SaveFile, WithNothingSoundLeftANewGameBeginsAndNoDamagedFileIsLost) {
    playTwoSaves();
    for (const char* rubbish : {"first", "second"}) {
        overwrite("", rubbish);
        // An empty previous copy is no sound save either, so neither file can be used.
        overwrite(".previous", "");
        game.launch();
        EXPECT_EQ(profile().m_curMoney, 500);
        game.close();
    }
    EXPECT_EQ(FileUtils::read(savePath() + ".damaged"), "first");
    // The second damaged file gets a number, because the plain name is taken and the first one
    // must not be overwritten.
    EXPECT_EQ(FileUtils::read(savePath() + ".damaged-2"), "second");
    EXPECT_THAT(game.toasts(), ElementsAre(HasSubstr("new game"), HasSubstr("new game")));
}

TEST_F(SaveFile, ASaveThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    // Permissions are tried by the built programs, as a player who is not root.
    enum Kind { folder, link, pipe };  ///< what is put in the file's place; a link leads nowhere
    struct Case {
        std::string file;  ///< in whose place something else is put
        Kind kind;
        bool damaged;  ///< whether the save itself is damaged, so that the previous one is needed
        std::string reason;
    };
    for (const auto& [file, kind, damaged, reason] :
         {Case{"", folder, false, ": Is a directory"}, Case{".previous", folder, true, ": Is a directory"},
          Case{"", link, false, ": a link to a missing file"}, Case{".previous", link, false, ": a link"},
          Case{"", pipe, false, ": a pipe, not a file"}, Case{".previous", pipe, true, ": a pipe, not a file"}}) {
        playTwoSaves();
        if (damaged) overwrite("", "rubbish");
        std::filesystem::remove(savePath() + file);
        if (kind == link) {
            // For a link the save itself goes as well, so that the previous copy is needed
            // although nothing is damaged. If the save was already removed above, this does
            // nothing.
            std::filesystem::remove(savePath());
            std::filesystem::create_symlink("gone", savePath() + file);
        } else if (kind == pipe) {
            ASSERT_EQ(mkfifo((savePath() + file).c_str(), 0644), 0);
        } else {
            // A folder with something in it can be neither removed as an empty one nor replaced by
            // a rename, so it cannot vanish unnoticed.
            std::filesystem::create_directories(savePath() + file + "/inside");
        }
        // Drafts are normally removed at the start. This one must stay, because a start that stops
        // here may change nothing in the folder.
        overwrite(".previous.new", "a draft is left too");
        const auto before = saveFolder();
        EXPECT_THAT([&] { game.launch(); },
                    testing::ThrowsMessage<DriverError>(HasSubstr("cannot read " + savePath() + file + reason)));
        EXPECT_EQ(saveFolder(), before);
        // The folder listing shows links and pipes alike with no bytes, so their kinds are checked
        // separately.
        EXPECT_EQ(std::filesystem::is_symlink(savePath() + file), kind == link);
        EXPECT_EQ(std::filesystem::is_fifo(savePath() + file), kind == pipe);
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, AMissingSaveIsTakenFromThePreviousOneAndSaidSo) {
    playTwoSaves();
    std::filesystem::remove(savePath());
    game.launch();
    EXPECT_EQ(profile().m_curMoney, 111);
    EXPECT_EQ(coinsOnDisk(), 111);
    EXPECT_THAT(game.toasts(), ElementsAre("Your save was missing. The one before it was loaded."));
    game.close();

    // A damaged previous copy with no save is set aside too, and a new game is told as for a damaged save.
    std::filesystem::remove(savePath());
    // With no save and a previous copy that cannot be read, the start sets the copy aside under
    // its own name and begins anew with 500 coins.
    overwrite(".previous", "rubbish");
    speakChinese();
    game.launch();
    EXPECT_EQ(profile().m_curMoney, 500);
    EXPECT_EQ(FileUtils::read(savePath() + ".previous.damaged"), "rubbish");
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".previous"));
    EXPECT_THAT(game.toasts(), ElementsAre(HasSubstr("Your save was missing"), "存档已损坏，已开始新的游戏。"));
}

TEST_F(SaveFile, AFileTooLongForASaveIsSetAsideUnread) {
    for (const bool endless : {false, true}) {
        playTwoSaves();
        std::filesystem::remove(savePath());
        if (endless) {
            // A link to this device gives bytes without end and has no length to ask for, so the
            // limit has to hold while reading.
            std::filesystem::create_symlink("/dev/zero", savePath());
        } else {
            overwrite("", "");
            // The suffix matters: 4 << 30 does not fit an int. The size is 2 to the power of 32,
            // so a length cut to 32 bits would come out as 0.
            std::filesystem::resize_file(savePath(), 4ull << 30);  // with nothing written, it takes no room
        }
        game.launch();
        EXPECT_EQ(profile().m_curMoney, 111);
        EXPECT_EQ(coinsOnDisk(), 111);
        EXPECT_THAT(game.log(), HasSubstr("Cannot load a save: " + savePath() + " holds more than 1048576 bytes"));
        // The link itself is moved aside, not a copy of what it leads to.
        EXPECT_EQ(std::filesystem::is_symlink(savePath() + ".damaged"), endless);
        if (!endless) {
            EXPECT_EQ(std::filesystem::file_size(savePath() + ".damaged"), 4ull << 30);
        }
        // The toast of the first round is still in the list in the second.
        EXPECT_EQ(game.toasts().size(), endless ? 2 : 1);
        EXPECT_THAT(game.toasts().back(), HasSubstr("The one before it"));
        game.close();
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, ALinkInADraftsPlaceIsNotWrittenThrough) {
    TempFolder elsewhere;
    const std::string target = elsewhere.write("target", "someone else's");
    for (const std::string& draft :
         {savePath() + ".new", savePath() + ".previous.new", game.installation().storedSettingsFile() + ".new"}) {
        playTwoSaves();
        game.launch();
        // The link is made after the launch, because the start would remove it along with other
        // leftover drafts.
        std::filesystem::create_symlink(target, draft);
        profile().m_curMoney = 333;
        profile().saveFile();
        platform::services().stored.setInt("count", 3);
        platform::services().stored.save();
        EXPECT_EQ(elsewhere.read("target"), "someone else's") << draft;
        // symlink_status() looks at the link itself. Asking for the path alone would follow it to
        // the target, which still exists.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft))) << draft;
        EXPECT_EQ(coinsOnDisk(), 333) << draft;
        EXPECT_EQ(readSave(FileUtils::read(savePath() + ".previous").value(), tables(), game.now()).profile.m_curMoney,
                  222)
            << draft;
        game.close();
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, DraftsThatAWriteLeftBehindAreRemovedAtTheStart) {
    playTwoSaves();
    const std::vector<std::string> drafts = {savePath() + ".new", savePath() + ".previous.new",
                                             game.installation().storedSettingsFile() + ".new"};
    for (const std::string& draft : drafts) FileUtils::CreateFileWithBinary(draft, "half a file");
    game.launch();
    for (const std::string& draft : drafts) EXPECT_FALSE(std::filesystem::exists(draft)) << draft;
    // The half-written drafts are dropped and not taken for a newer save.
    EXPECT_EQ(profile().m_curMoney, 222);
}

TEST_F(SaveFile, AWriteThatFailsHalfwayIsLoggedAndLeavesTheOldFile) {
    playTwoSaves();
    game.launch();
    profile().m_curMoney = 333;

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so that it can be raised again without special rights. The
    // save is longer than 2000 bytes and fails partway.
    const rlimit fullDisk{2000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write fail with an error the game can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    profile().saveFile();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(coinsOnDisk(), 222);
    EXPECT_THAT(game.log(), HasSubstr("Saving failed"));
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".new"));
    // With the limit gone the same profile is saved, so the failure left nothing behind that
    // blocks the next try.
    profile().saveFile();
    EXPECT_EQ(coinsOnDisk(), 333);
}

TEST_F(SaveFile, ThePreviousCopyThatCannotBeKeptDoesNotStopTheSave) {
    for (const std::string blocker : {".previous", ".previous.new"}) {
        playTwoSaves();
        std::filesystem::remove(savePath() + blocker);
        std::filesystem::create_directory(savePath() + blocker);
        // The file inside keeps the folder from being removed or replaced, so the previous copy
        // fails for certain. The new save must be written all the same.
        overwrite(blocker + "/kept", "a folder in the way");
        game.launch();
        profile().m_curMoney = 333;
        profile().saveFile();
        EXPECT_EQ(coinsOnDisk(), 333) << blocker;
        EXPECT_THAT(game.log(), HasSubstr("Cannot keep the previous save")) << blocker;
        // Here the draft could be written but not moved into place, so it has to be cleaned up. In
        // the other round the blocking folder has the draft's own name.
        if (blocker == ".previous") {
            EXPECT_FALSE(std::filesystem::exists(savePath() + ".previous.new")) << "the draft is removed";
        }
        game.close();
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, AFailedSaveIsToldOnceUntilASaveHasWorkedAgain) {
    struct Case {
        bool chinese;
        std::string tooLarge, noFolder;
    };
    for (const auto& [chinese, tooLarge, noFolder] :
         {Case{false, "Your progress could not be saved.\nFile too large",
               "Your progress could not be saved.\nIs a directory"},
          Case{true, "进度未能保存。\nFile too large", "进度未能保存。\nIs a directory"}}) {
        if (chinese) speakChinese();
        playTwoSaves();
        game.launch();
        // Alerts of the earlier round stay in the journal, so just those after this launch are
        // counted.
        const size_t earlier = game.journal().alerts.size();
        const auto alerts = [&] {
            // The parentheses matter: braces would make a vector of the two iterators instead of
            // the alerts between them.
            return std::vector(game.journal().alerts.begin() + earlier, game.journal().alerts.end());
        };
        const auto save = [&](int coins, bool limited = false) {
            profile().m_curMoney = coins;
            // Files may grow no longer than a save is, as on a disk that fills up.
            rlimit usual;
            getrlimit(RLIMIT_FSIZE, &usual);
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{limited ? 2000 : usual.rlim_cur, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
            profile().saveFile();
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
            // A frame has to pass before the alert is on the screen.
            game.step();
        };
        const auto failures = [&] {
            const std::string log = game.log();
            size_t count = 0;
            for (size_t at = log.find("Saving failed"); at != std::string::npos;
                 at = log.find("Saving failed", at + 1)) {
                ++count;
            }
            return count;
        };

        save(333, true);
        EXPECT_THAT(alerts(), ElementsAre(tooLarge));
        EXPECT_EQ(game.text("alert/text"), tooLarge);
        const size_t failed = failures();
        // The second failure in a row is logged but not told again, and the disk still has 222
        // coins.
        save(444, true);
        EXPECT_EQ(failures(), failed + 1) << "every later save is tried";
        EXPECT_EQ(alerts().size(), 1);
        EXPECT_EQ(coinsOnDisk(), 222);

        game.tap("alert/ok");
        // A save that works makes the next failure news again.
        save(555);
        EXPECT_EQ(coinsOnDisk(), 555);
        // A folder in the draft's place makes the save fail for another reason, so the second
        // alert can be told from the first.
        std::filesystem::create_directories(savePath() + ".new/inside");
        save(666);
        EXPECT_THAT(alerts(), ElementsAre(tooLarge, noFolder));
        game.close();
        std::filesystem::remove_all(game.dataFolder() + "/0");
    }
}

TEST_F(SaveFile, AProfileThatCouldNotBeLoadedAgainIsNotWritten) {
    playTwoSaves();
    game.launch();
    profile().m_curMoney = 333;
    // The value is checked before anything is written, so the good save with 222 coins is not
    // replaced by one that loading would refuse.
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
            // The child saves 1, 2, 3 and so on without end and sends one mark after each finished
            // save, so the number of marks is the number of coins last known to be on disk.
            for (player.m_curMoney = 1;; ++player.m_curMoney) {
                store.save(writeSave(player, game.now()));
                if (write(finished[1], "+", 1) != 1) _exit(1);
            }
        }
        // The parent must close its own writing end, or reading would not come to an end after the
        // child is gone.
        close(finished[1]);
        char mark;
        // Waiting for the first mark makes sure that this round has saved at least once. Otherwise
        // the disk could still hold the coins of the round before.
        int saves = int(read(finished[0], &mark, 1));
        usleep(round * 73);  // Only spreads the kills over the steps of a save.
        kill(child, SIGKILL);
        // Marks sent before the kill are still in the pipe, so the rest is counted once the child
        // has ended.
        waitpid(child, nullptr, 0);
        while (read(finished[0], &mark, 1) == 1) ++saves;
        close(finished[0]);

        int coins = 0;
        const auto outcome = store.load(
            [&](const std::string& bytes) { coins = readSave(bytes, tables(), game.now()).profile.m_curMoney; });
        ASSERT_EQ(outcome, SaveStore::Outcome::loaded);
        // A kill between a finished save and its mark leaves one coin more than there are marks.
        // After 7 marks the disk may hold 7 or 8, and anything else means a lost or broken save.
        EXPECT_THAT(coins, testing::AnyOf(saves, saves + 1));
    }
}

}  // namespace
