#include "framework/profile/save_format.hpp"
#include "platform/file_utils.hpp"
#include "stage_test.hpp"

namespace {

class Saving : public StageTest {
protected:
    /// The profile as a game that was killed now would find it.
    SavedProfile onDisk() const {
        return readSave(FileUtils::read(profile().m_SavePath).value_or(""), data(), game.now()).profile;
    }
};

}  // namespace

// A kill on the result panel must not take the win and its coins with it.
TEST_F(Saving, AWinIsKeptAsSoonAsItIsDecided) {
    play({});
    untilSeated();
    serve();
    game.untilVisible("success/data", 60);
    const SavedProfile saved = onDisk();
    EXPECT_EQ(saved.m_gq[5].one, stageCleared);
    EXPECT_EQ(saved.m_curMoney, conePrice + firstClearCoins);
}

TEST_F(Saving, ALossIsKeptAsSoonAsItIsDecided) {
    play({.amount = 2});
    const auto before = profile().m_achieveList;
    untilSeated();
    serve();
    game.tapWhenReady("revive/giveUp", 60);
    game.untilVisible("fail/data");
    ASSERT_NE(profile().m_achieveList, before) << "the coins earned count towards an achievement";
    EXPECT_EQ(onDisk().m_achieveList, profile().m_achieveList);
}

// The player may be about to leave, or the game be ended from outside.
TEST_F(Saving, WhenTheWindowLosesFocusIsHiddenOrIsClosed) {
    prepare();
    profile().saveFile();
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"focus lost", [&] { game.setFocused(false); }},
        {"hidden", [&] { game.setPaused(true); }},
        {"closed", [&] { game.close(); }},
    };
    int coins = 1000;
    for (const auto& [moment, happen] : moments) {
        SCOPED_TRACE(moment);
        if (!game.running()) game.launch();
        profile().m_curMoney = ++coins;
        happen();
        if (!game.running()) game.launch();
        EXPECT_EQ(onDisk().m_curMoney, coins);
        game.setFocused(true);
        game.setPaused(false);
    }
}
