// The robot's figures mean something only if it keeps to its pace and its checks can fail.

#include <cmath>
#include <sstream>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/customer.hpp"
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

// Runs the robot against real stages. Its Cook decides what to do and acts through a Hand, which
// holds the taps to a pace, so the tests measure the pace from the frames on which taps took
// effect.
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
            // Empties the list of sounds, so that a food sound found after work() belongs to that
            // call. A call adds one frame at most, however many sounds it made.
            game.takeSounds();
            cook.work();
            if (std::ranges::count(game.takeSounds(), "au_Food") > 0) taps.push_back(game.framesPlayed());
        }
        return taps;
    }
};

TEST_F(Robot, KeepsToItsPace) {
    launchAtLevel(19);
    for (const Pace pace : {steadyPace, slowPace, casualPace, Pace{2.5f, 0.4f, 0.5f}}) {
        const std::vector<long long> taps = tapsInARush(pace);
        ASSERT_GT(taps.size(), 40u);
        // Binning takes a double tap, so only three taps together show the pace.
        for (std::size_t i = 3; i < taps.size(); ++i)
            EXPECT_GE(float(taps[i] - taps[i - 3]) / Driver::framesPerSecond, 2 / pace.tapsPerSecond);
    }
    // A wasted tap takes the time of a tap, so with a share of all taps wasted, the taps that count come that much less
    // often than with none. A tab that is open already shows nothing new when tapped again.
    game.restart();
    game.tapWhenReady("hud/upgrade");
    game.tapWhenReady("upgrades/foodTab");
    // Gives the average time of a tap that counts, with the wasted ones between them included in
    // the time.
    const auto secondsATap = [&](float wasted) {
        Hand hand(game, {2.5f, 0.4f, wasted}, 7);
        const long long start = game.framesPlayed();
        constexpr int taps = 300;
        for (int i = 0; i < taps; ++i) EXPECT_TRUE(hand.tap(game.node("upgrades/foodTab")));
        // The last tap takes its time as well. Without this wait the average would leave it out.
        hand.waitUntilFree();
        return double(game.framesPlayed() - start) / Driver::framesPerSecond / taps;
    };
    const double unhurried = secondsATap(0);
    // With half of all taps wasted, a tap that counts should take twice as long, and 2 * (1 - 0.5)
    // = 1. The tolerance of 8 percent leaves room for chance in which taps are wasted.
    for (const float wasted : {0.15f, 0.5f})
        EXPECT_NEAR(secondsATap(wasted) * (1 - wasted) / unhurried, 1, 0.08) << wasted;
}

TEST_F(Robot, GivesEveryGuestPatienceWithAPuddingWhenOneIsAboutToLeave) {
    launchAtLevel(19);
    // The first round shows that the stage is really lost when the robot may not save guests.
    // Without it, the second could pass on a stage that was never in danger.
    for (const bool savesGuests : {false, true}) {
        game.restart();
        profile().grant(DAOJU_QUANBUHUIFU, 1);
        // Counted after the grant, so that any fall in the number means that a pudding was used.
        const int puddings = profile().owned(DAOJU_QUANBUHUIFU);
        openStage(game, 19, 1);  // 19-2, which an angry guest ends
        game.untilTrue([] { return canting::instance->m_isStart; });
        // So slow a cook lets a guest wait to the end of her patience.
        Hand hand(game, {0.3f, 0.4f}, 1);
        Cook cook(game, hand, savesGuests);
        float leastPatience = 1;
        // Ends with the stage or on the first pudding used, so that the guests are looked at right
        // after it, before their patience runs down again.
        while (!canting::instance->m_isGameOver && profile().owned(DAOJU_QUANBUHUIFU) == puddings) {
            // Read before the cook works, so the lowest value is from before the pudding fills the
            // guests' patience again.
            for (const roleLogic* guest : canting::instance->waitingCustomers())
                leastPatience = std::min(leastPatience, guest->patienceRatio());
            cook.work();
        }
        const auto waiting = canting::instance->waitingCustomers();
        if (!savesGuests) {
            EXPECT_TRUE(canting::instance->m_isGameOver);
            EXPECT_EQ(profile().owned(DAOJU_QUANBUHUIFU), puddings);
            continue;
        }
        EXPECT_FALSE(canting::instance->m_isGameOver);
        EXPECT_EQ(profile().owned(DAOJU_QUANBUHUIFU), puddings - 1);
        // The pudding must not come early: somebody's patience had to be below a quarter first.
        // Afterwards every guest still waiting is above nine tenths, not only the one in danger.
        EXPECT_LT(leastPatience, 0.25f);
        ASSERT_FALSE(waiting.empty());
        for (const roleLogic* guest : waiting) EXPECT_GT(guest->patienceRatio(), 0.9f);
    }
}

TEST(Paces, AreFoundByTheirNames) {
    using Who = Trial::Who;
    const CareerStep step{};
    for (const auto& [who, pace] :
         {std::pair(Who::steady, steadyPace), std::pair(Who::casual, casualPace), std::pair(Who::middle, middlePace),
          std::pair(Who::beginner, beginnerPace), std::pair(Who::slow, slowPace)}) {
        const std::optional<Pace> played = Trial{&step, who}.player().pace;
        ASSERT_TRUE(played) << nameOf(who);
        // Compares the three figures of a pace as tuples, which takes in all of them in one check.
        EXPECT_EQ(std::tie(played->tapsPerSecond, played->reaction, played->wasted),
                  std::tie(pace.tapsPerSecond, pace.reaction, pace.wasted))
            << nameOf(who);
        EXPECT_EQ(whoIs(nameOf(who)), who);
    }
    // A player who does nothing has no pace at all, which is why the pace is optional.
    EXPECT_FALSE((Trial{&step, Who::idle}.player().pace));
    EXPECT_EQ(whoIs("brisk"), Who::other);
}

TEST_F(Robot, TheSurveyFindsEachFigureThatIsMissed) {
    using Who = Trial::Who;
    game.launch();
    const std::vector<CareerStep> career = planCareer(tables());
    // Gives every trial of a full survey a made-up outcome that meets all figures, lets the caller
    // spoil some, and returns the text of each finding that no longer holds. No stage is played,
    // so a case costs next to nothing.
    const auto faults = [&](const std::function<void(Trial&)>& spoil) {
        std::vector<Trial> trials = fullSurvey(career);
        for (Trial& trial : trials) {
            const int level = mainLevelOf(trial.step->stage);
            // The part of the robot's result that the goal asks for: lower in the first ten levels
            // of a restaurant than in the rest.
            const float share = level % levelsPerRestaurant < 10 ? 0.55f : 0.85f;
            // With upgrades, steady and casual win everything. The beginner wins levels 0 to 4,
            // which are the first 15 stages, and slow wins levels 0 to 2, the first 9. Idle wins
            // nothing.
            const bool won = ((trial.who == Who::steady || trial.who == Who::casual) && trial.upgrades) ||
                             (trial.who == Who::beginner && level < 5) || (trial.who == Who::slow && level < 3);
            // The result is worked back from the goal and rounded up. A goal of 60 gives 60 / 0.55
            // = 109.1, so 110, in an early level, and 60 / 0.85 = 70.6, so 71, in a late one.
            trial.outcome = {.won = won,
                             .result = int(std::ceil(float(recordOf(tables(), trial.step->stage).gqTargetNum) / share)),
                             .coins = 10'000,
                             .seconds = 90};
            spoil(trial);
        }
        std::string text;
        for (const Finding& finding : checkFigures(tables(), trials)) text += finding.holds ? "" : finding.text + "\n";
        return text;
    };
    // Picks out one player's trial of one stage, the one with upgrades, so that a case can spoil a
    // single outcome.
    const auto is = [](Who who, int stage) {
        return [=](const Trial& t) { return t.who == who && t.upgrades && t.step->stage == stage; };
    };
    // Unspoiled outcomes must give no fault, or the cases below would not show that their own
    // change was what the survey found.
    EXPECT_EQ(faults([](Trial&) {}), "");
    // Stage 1001 is one of the three special stages, so this also shows that they are counted: 240
    // + 3 = 243.
    EXPECT_THAT(faults([&](Trial& t) { t.outcome.won &= !is(Who::steady, 1001)(t); }),
                HasSubstr("steady wins 242 of 243"));
    // Stage 8 is the last of the nine that slow has to win, so a limit set one stage too low would
    // miss it. Stage 14 does the same for the beginner's fifteen.
    EXPECT_THAT(faults([&](Trial& t) { t.outcome.won &= !is(Who::slow, 8)(t); }), HasSubstr("slow wins 8 of"));
    EXPECT_THAT(faults([&](Trial& t) { t.outcome.won &= !is(Who::beginner, 14)(t); }),
                HasSubstr("beginner wins 14 of the first 15"));
    // Stages count from 0 and their names from 1: 4 / 3 = 1 and 4 % 3 = 1 give 2-2.
    EXPECT_THAT(faults([&](Trial& t) { t.outcome.angry = is(Who::beginner, 4)(t) ? 2 : 0; }),
                HasSubstr("at most 2 guests a stage walk out on beginner (2-2)"));
    // Every twelfth stage lost makes 5 of the 60 in a restaurant: 60, 72, 84, 96 and 108 in the
    // second.
    EXPECT_THAT(faults([&](Trial& t) { t.outcome.won &= t.who != Who::casual || t.step->stage % 12 != 0; }),
                HasSubstr("restaurant 2: casual wins 55 of 60"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.won |= t.who == Who::idle && t.step->stage == 50; }),
                HasSubstr("doing nothing wins 1 "));
    // Here everybody but idle wins everything, so the survey must complain about the players who
    // ought to lose some stages.
    for (const char* loser : {"4: slow loses 0", "4: beginner loses 0", "no upgrades loses 0"})
        EXPECT_THAT(faults([](Trial& t) { t.outcome.won = t.who != Who::idle; }), HasSubstr(loser));
    // Twice the result halves the goal's share, from 0.85 to about 0.43, in the last nine stages
    // of restaurant 1 only.
    EXPECT_THAT(faults([](Trial& t) { t.outcome.result *= t.step->stage >= 51 && t.step->stage < 60 ? 2 : 1; }),
                HasSubstr("restaurant 1: the goals are"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.result = 1; }), HasSubstr("no room for a slip"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.seconds = 141; }), HasSubstr("a stage lasts"));
    EXPECT_THAT(faults([](Trial& t) { t.outcome.coins = 100; }), HasSubstr("wins of casual do not cover"));
}

/// Each way of losing ends on other screens.
class LosingRobot : public GameTest, public testing::WithParamInterface<std::pair<gqLimit, gqStop>> {};

TEST_P(LosingRobot, SetsAsideWhatItLosesAndStopsWhenNothingMoreCanBeWon) {
    constexpr int firstHopeless = 2, hopelessAfterIt = 3;  // 1-3, and 2-1, on which all later stages wait
    game.launch();
    Tables& data = *GameData::instance;
    // A goal of 9999 is out of reach, and the parameter decides what ends the stage. The first two
    // stages stay as shipped, so the robot has something to win.
    for (int stage = firstHopeless; stage < int(data.levelData.size()); ++stage) {
        data.levelData[stage].gqTargetNum = 9999;
        std::tie(data.levelData[stage].fqLimit, data.levelData[stage].failedStop) = GetParam();
    }
    for (auto& [row, customer] : data.levelCustomerData) {
        // The special stages keep their guests, because their ids start at firstSpecialLevel.
        if (customer.m_id >= firstHopeless && customer.m_id < firstSpecialLevel) customer.m_time = 1;
    }
    std::ostringstream diary;
    Campaign campaign(game, steadyPace, 1, diary);
    campaign.play();
    const Campaign::Tally& tally = campaign.tally();
    EXPECT_EQ(tally.won, firstHopeless);
    // The list is exact: the two stages that can be won take one try each, the two hopeless ones
    // at least three, and no later stage is tried at all.
    EXPECT_THAT(tally.attempts, testing::ElementsAre(testing::Pair(0, 1), testing::Pair(1, 1),
                                                     testing::Pair(firstHopeless, testing::Ge(3)),
                                                     testing::Pair(hopelessAfterIt, testing::Ge(3))));
    // The order matters: 1-3 has to be set aside before the robot goes on to lose 2-1.
    EXPECT_THAT(diary.str(), HasSubstr("set 1-3 aside for now\nlost 2-1"));
}

INSTANTIATE_TEST_SUITE_P(Losses, LosingRobot,
                         testing::Values(std::pair(GQCONDITION_NUM, GQLIMIT_NONE),
                                         std::pair(GQCONDITION_TIME, GQLIMIT_NONE),
                                         std::pair(GQCONDITION_NUM, GQLIMIT_SHENGQI)));

/// What beats a stage, and the booster that a player who buys them buys for it.
struct Beaten {
    gqLimit limit;
    gqStop rule;
    daojuType booster;
    int patience = 1;  ///< Seconds, of every guest.
};

class StuckRobot : public GameTest, public testing::WithParamInterface<Beaten> {};

TEST_P(StuckRobot, BuysWithItsCoinsTheBoosterForWhatBeatItAndUsesIt) {
    constexpr int hopeless = 3;  // 2-1
    game.launch();
    Tables& data = *GameData::instance;
    for (int stage = hopeless; stage < int(data.levelData.size()); ++stage) {
        data.levelData[stage].gqTargetNum = 9999;
        std::tie(data.levelData[stage].fqLimit, data.levelData[stage].failedStop) =
            std::pair(GetParam().limit, GetParam().rule);
    }
    for (auto& [row, customer] : data.levelCustomerData) {
        if (customer.m_id >= hopeless && customer.m_id < firstSpecialLevel) customer.m_time = GetParam().patience;
    }
    // The stage before pays for more than one booster, and nothing else is for sale.
    constexpr int savings = 2500;
    // This reward alone covers two boosters at 1000 coins each, with 500 left over.
    data.levelData[hopeless - 1].unlockReward[0] = savings;
    // Upgrades have to be out of reach, or the robot could spend its coins on them and the number
    // of boosters would no longer follow from its savings.
    for (auto* table : {&data.foodUpgrade, &data.deciveUpgrade}) {
        for (auto& [id, item] : *table) item.speedMoneyOne.at(0) = item.speedMoneyTwo.at(0) = 1'000'000;
    }
    for (auto& [id, ladder] : data.chengjianData) std::ranges::fill(ladder.m_upgradeNeedMoney, 1'000'000);
    std::ostringstream diary;
    // Small limits, so that the campaign ends soon and both can be checked: at most 12 replays of
    // won stages, and one return to a stage set aside.
    constexpr Campaign::Persistence persistence{.replays = 12, .comebacks = 1};
    Campaign campaign(game, steadyPace, 1, diary, true, persistence);
    campaign.play();
    const Campaign::Tally& tally = campaign.tally();
    const std::string name = djName::booster(GetParam().booster);
    // Two losses, then boosters of the kind that the loss asks for, each for its price, used in the third try; after it
    // the stage is set aside.
    EXPECT_THAT(diary.str(),
                testing::ContainsRegex("lost 2-1 with [0-9]+ of 9999\nlost 2-1 with [0-9]+ of 9999\nbought " + name +
                                       " with 1000 coins, for 2-1\n"));
    // Only the one kind may have been bought. It has to be an assertion that stops the test, since
    // the lookups by this booster below throw if it is missing.
    ASSERT_THAT(tally.boostersBought, testing::ElementsAre(testing::Pair(GetParam().booster, testing::Ge(1))));
    EXPECT_EQ(tally.coinsOnBoosters, 1000 * tally.boostersBought.at(GetParam().booster));
    EXPECT_GE(tally.boostersUsed.at(GetParam().booster), 1);
    // Stuck, it replays a won stage until it can pay for the booster again, comes back with it as often as it may,
    // and then replays only as often as it may, for the upgrades that it cannot pay for.
    const std::string replayed = "replayed 1-[1-3] for [0-9]+ coins\n",
                      bought = "bought " + name + " with 1000 coins, for 2-1\n";
    // The expression must match the whole diary, so after 2-1 is set aside for the second time
    // nothing but replays may follow, and no third return.
    EXPECT_THAT(diary.str(), testing::MatchesRegex(".*set 2-1 aside for now\n(" + replayed + ")+" + bought + "(" +
                                                   replayed + "|" + bought + ")*lost 2-1 with [0-9]+ of 9999\n" +
                                                   "set 2-1 aside for now\n(" + replayed + ")+"));
    EXPECT_EQ(tally.replays, persistence.replays);
    // Stages 0, 1 and 2 are won. Winning one of them again in a replay does not add to the count.
    EXPECT_EQ(tally.won, hopeless);
}

INSTANTIATE_TEST_SUITE_P(Boosters, StuckRobot,
                         testing::Values(Beaten{GQCONDITION_NUM, GQLIMIT_NONE, DAOJU_ADDMAN},
                                         Beaten{GQCONDITION_TIME, GQLIMIT_NONE, DAOJU_ADDTIME},
                                         Beaten{GQCONDITION_NUM, GQLIMIT_SHENGQI, DAOJU_QUANBUHUIFU, 2}));

TEST(Workers, HandBackEveryResultInOrderOrFail) {
    // Two workers share five jobs and may finish them in any order, yet each result must stand at
    // the index of its job: 9 for job 3.
    EXPECT_THAT(inParallel(5, 2, [](std::size_t job) { return int(job * job); }), testing::ElementsAre(0, 1, 4, 9, 16));
    // An error thrown in a worker has to reach the caller. Lost in its thread, it would leave a
    // result that looks complete.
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
