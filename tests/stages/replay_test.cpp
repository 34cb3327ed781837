// A seed and a list of taps decide a run, so that drawing it, or not, changes nothing that is saved.

#include <sstream>

#include "framework/data/game_data.hpp"
#include "platform/file_utils.hpp"
#include "platform/sdl/display.hpp"
#include "playtest/robot/campaign.hpp"
#include "support/game_test.hpp"

namespace {

constexpr std::uint64_t seed = 7;

/// Makes every stage from the third on one that the robot cannot win, so that its campaign ends after the first few.
void shortenTheCampaign() {
    constexpr int firstHopeless = 2;
    auto& stages = GameData::instance->levelData;
    for (int stage = firstHopeless; stage < int(stages.size()); ++stage) stages[stage].gqTargetNum = 9999;
}

std::string saveOf(const Driver& game) {
    return FileUtils::read(game.dataFolder() + "/0/gameDate.assets").value_or("");
}

/// Plays the robot's way through the first stages, and gives back its taps.
std::vector<Driver::SentInput> playTheRobot(std::string& save, long long& frames) {
    Driver game({.seed = seed});
    game.launch();
    shortenTheCampaign();
    std::ostringstream diary;
    Campaign campaign(game, steadyPace, 1, diary);
    EXPECT_NO_THROW(campaign.play());
    frames = game.framesPlayed();
    game.close();
    save = saveOf(game);
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    return game.sent();
}

/// Sends the same inputs on the same frames, and draws every few frames if asked.
std::string replay(const std::vector<Driver::SentInput>& inputs, long long frames, bool drawn) {
    Driver game({.seed = seed, .pictureWidth = 256, .pictureHeight = 144});
    game.launch();
    shortenTheCampaign();
    const auto playTo = [&](long long frame) {
        while (game.framesPlayed() < frame) {
            game.step();
            if (drawn && game.framesPlayed() % 7 == 0) game.display().draw(engine());
        }
    };
    for (const Driver::SentInput& input : inputs) {
        playTo(input.frame - 1);
        game.send(input.event);
    }
    playTo(frames);
    game.close();
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    return saveOf(game);
}

}  // namespace

TEST(LongReplay, ASeedAndAListOfTapsGiveTheSameSaveDrawnOrNot) {
    std::string played;
    long long frames = 0;
    const std::vector<Driver::SentInput> inputs = playTheRobot(played, frames);
    ASSERT_GT(inputs.size(), 100u);
    ASSERT_NE(played, "");
    EXPECT_EQ(replay(inputs, frames, false), played);
    EXPECT_EQ(replay(inputs, frames, true), played);
}
