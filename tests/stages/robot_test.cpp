// The robot's figures mean something only if it keeps to its pace and its checks can fail.

#include <cmath>
#include <sstream>

#include "framework/data/game_data.hpp"
#include "level/level_controller.hpp"
#include "playtest/design/plan.hpp"
#include "playtest/robot/campaign.hpp"
#include "playtest/robot/cook.hpp"
#include "playtest/robot/parallel.hpp"
#include "playtest/robot/survey.hpp"
#include "support/game_test.hpp"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Robot : public GameTest {
protected:
    /// The frames on which the robot taps the kitchen in a stage too busy for it.
    std::vector<long long> tapsInARush(Pace pace) {
        game.restart();
        openStage(game, 19, 2);
        game.untilTrue([] { return canting::instance->m_isStart; });
        std::vector<long long> taps;
        Hand hand(game, pace, 1);
        Cook cook(game, hand);
        while (!canting::instance->m_isGameOver) {
            game.takeSounds();
            cook.work();
            if (std::ranges::count(game.takeSounds(), "au_Food") > 0) taps.push_back(game.framesPlayed());
        }
        return taps;
    }
};

TEST_F(Robot, KeepsToItsPace) {
    launchAtLevel(19);
    for (const Pace pace : {steadyPace, slowPace}) {
        const std::vector<long long> taps = tapsInARush(pace);
        ASSERT_GT(taps.size(), 40u);
        // Binning takes a double tap, so only three taps together show the pace.
        for (std::size_t i = 3; i < taps.size(); ++i)
            EXPECT_GE(float(taps[i] - taps[i - 3]) / Driver::framesPerSecond, 2 / pace.tapsPerSecond);
        EXPECT_LE(float(taps.size()) / (float(taps.back() - taps.front()) / Driver::framesPerSecond),
                  pace.tapsPerSecond);
    }
}

TEST_F(Robot, TheSurveyFindsEachFigureThatIsMissed) {
    game.launch();
    const std::vector<CareerStep> career = planCareer(tables());
    const auto faults = [&](const std::function<void(Trial&)>& spoil) {
        std::vector<Trial> trials = fullSurvey(career);
        for (Trial& trial : trials) {
            const int level = mainLevelOf(trial.step->stage);
            const float share = level % levelsPerRestaurant < 10 ? 0.55f : 0.85f;
            trial.outcome = {.won = trial.who == Trial::Who::steady || (trial.who == Trial::Who::slow && level < 3),
                             .result = int(std::ceil(float(recordOf(tables(), trial.step->stage).gqTargetNum) / share)),
                             .coins = 10'000,
                             .seconds = 90};
            spoil(trial);
        }
        std::string text;
        for (const Finding& finding : checkFigures(tables(), trials)) text += finding.holds ? "" : finding.text + "\n";
        return text;
    };
    EXPECT_EQ(faults([](Trial&) {}), "");
    EXPECT_THAT(faults([](Trial& t) { t.outcome.won &= t.step->stage != 1001; }), HasSubstr("steady wins 242 of 243"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.won &= t.step->stage != 8; }), HasSubstr("slow wins 8 of"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.won |= t.step->stage == 50; }), HasSubstr("doing nothing wins 1 "));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.won = true; }), HasSubstr("4: slow loses 0"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.won = true; }), HasSubstr("no upgrades loses 0"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.result *= 2; }), HasSubstr("the goals of the last"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.result = 1; }), HasSubstr("no room for a slip"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.seconds = 151; }), HasSubstr("a stage lasts"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.coins = 100; }), HasSubstr("do not cover"));
}

/// Each way of losing ends on other screens.
class LosingRobot : public GameTest, public testing::WithParamInterface<std::pair<gqLimit, gqStop>> {};

TEST_P(LosingRobot, GivesUpACampaignAfterThreeAttemptsAtAStage) {
    constexpr int hopeless = 2;
    game.launch();
    Tables& data = *GameData::instance;
    data.levelData[hopeless].gqTargetNum = 9999;
    std::tie(data.levelData[hopeless].fqLimit, data.levelData[hopeless].failedStop) = GetParam();
    for (auto& [row, customer] : data.levelCustomerData) {
        if (customer.m_id == hopeless) customer.m_time = 1;
    }
    std::ostringstream diary;
    Campaign campaign(game, 1, diary);
    EXPECT_THAT([&] { campaign.play(); }, ThrowsMessage<DriverError>(HasSubstr("1-3 was not won in 3 attempts")));
    EXPECT_EQ(campaign.tally().attempts.at(hopeless), 3);
}

INSTANTIATE_TEST_SUITE_P(Losses, LosingRobot,
                         testing::Values(std::pair(GQCONDITION_NUM, GQLIMIT_NONE),
                                         std::pair(GQCONDITION_TIME, GQLIMIT_NONE),
                                         std::pair(GQCONDITION_NUM, GQLIMIT_SHENGQI)));

TEST(Workers, HandBackEveryResultInOrderOrFail) {
    EXPECT_THAT(inParallel(5, 2, [](std::size_t job) { return int(job * job); }), testing::ElementsAre(0, 1, 4, 9, 16));
    EXPECT_THROW(inParallel(5, 2, [](std::size_t job) { return job == 3 ? throw DriverError("as planned") : 0; }),
                 std::runtime_error);
}

TEST(Plan, NamesTheLineOfAWordItDoesNotKnow) {
    std::istringstream plan(
        "rhythm even 100\n"
        "restaurant 1 tempo=10..30 order=1..2 patience=40..30 tip=2..3 reward=30..90\n"
        "1-1 coins clock 60 even  # fine\n"
        "1-2 coins clock 60 even no=shouting\n");
    EXPECT_THAT([&] { readPlan(plan); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 4")));
}

}  // namespace
