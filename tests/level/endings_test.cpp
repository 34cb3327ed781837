/*
 * Plays stages to their end and checks what a win, a loss, a revive, a broken stop rule and the
 * buttons of the panels do to the profile, the money and the state left for the map. win and lose
 * carry an opened stage to the success or fail panel, and the tests go on from there. lose goes
 * through the offer of a revive, so it fits stages whose limit runs out, not those that a stop
 * rule ends. An advert that has been asked for runs when the test calls watchAdvert.
 */
#include "engine/ui/image.hpp"
#include "level/level_view.hpp"
#include "stage_test.hpp"

using testing::Contains;
using testing::ElementsAre;

namespace {

class Endings : public StageTest {
protected:
    // Serves a single cone, so the goal must be within reach of one dish. untilStarted comes first
    // because tests also call this straight after opening a scene.
    void win() {
        untilStarted();
        untilSeated();
        serve();
        game.untilVisible("success/data", 60);
    }
    /// As the map leaves things after a stage of the steak house.
    guanqia& chooseSpecialLevel() {
        prepare(25);
        // currLevelIndex keeps pointing at an ordinary stage while m_curGq points at the profile's
        // own entry for the special level. The call to at would throw without that entry, so the
        // profile has to be prepared first.
        app().currLevelIndex = stageRecordOf(25, 0);
        app().m_SpecialGq = firstSpecialLevel;
        app().m_curGq = &profile().m_specialGq.at(firstSpecialLevel);
        return define({.level = firstSpecialLevel});
    }
    void lose() {
        game.tapWhenReady("revive/giveUp", 60);
        game.untilVisible("fail/data");
    }
};

/// Every goal under both limits.
class AnyStage : public Endings, public testing::WithParamInterface<std::tuple<gqTarget, gqLimit>> {
protected:
    static bool timed() { return std::get<1>(GetParam()) == GQCONDITION_TIME; }
    static Stage stage() {
        const auto [goal, limit] = GetParam();
        // One cone meets each goal: its price in coins, or 1 for the other goals. If nobody serves
        // her, the guest comes after 2 s and waits 8, so a clock of 8 s runs out before her
        // patience does, while a limit of one guest is used up by her. The fields are given by
        // position, so a new order in Stage would shift them.
        return {goal, goal == GQTARGET_COIN ? conePrice : 1, limit, timed() ? 8 : 1, 0, {{.patience = 8, .gap = 2}}};
    }
};
INSTANTIATE_TEST_SUITE_P(Level, AnyStage,
                         testing::Combine(testing::Values(GQTARGET_COIN, GQTARGET_PANZI, GQTARGET_ZAN),
                                          testing::Values(GQCONDITION_TIME, GQCONDITION_NUM)));

TEST_P(AnyStage, IsWonWithoutAnOfferOfARevive) {
    play(stage());
    win();
    EXPECT_EQ(profile().m_gq[5].one, stageCleared);
    EXPECT_EQ(profile().m_curMoney, conePrice + firstClearCoins);
    EXPECT_EQ(game.analyticsNames("missionCompleted").size(), 1u);
}

TEST_P(AnyStage, IsLostByDecliningTheRevive) {
    play(stage());
    lose();
    EXPECT_EQ(game.visible("fail/limit"), timed());
    EXPECT_FALSE(game.visible("fail/stop"));
    EXPECT_EQ(profile().m_gq[5].one, stageOpen);
    EXPECT_EQ(game.analyticsNames("missionFailed").size(), 1u);
}

TEST_P(AnyStage, IsRevivedOnceByVideoThenByBoosterAndWon) {
    play(stage());
    const daojuType booster = timed() ? DAOJU_ADDTIME : DAOJU_ADDMAN;
    profile().m_daojuNum[booster] = 1;
    game.tapWhenReady("revive/watch");
    game.watchAdvert();
    // The video grants 15 s or 2 guests and the booster below 30 s or 3, each on a limit that had
    // run down to 0. The 0.2 allows for a clock that is running again.
    EXPECT_NEAR(level().m_gqLimitNum, timed() ? 15 : 2, 0.2);
    EXPECT_THAT(game.analyticsNames(), Contains(timed() ? "ads_freetime" : "ads_freeguest"));

    // The second tap on the same button must not start another advert, so the journal still holds
    // one.
    game.tapWhenReady("revive/watch");
    game.wait(1);
    EXPECT_EQ(game.journal().adverts.size(), 1u);
    game.tap("revive/use");
    EXPECT_NEAR(level().m_gqLimitNum, timed() ? 30 : 3, 0.2);
    EXPECT_EQ(profile().owned(booster), 0);
    // The single entry in the guest list is used again, so the extra limit brings another guest to
    // serve.
    win();
}

TEST_F(Endings, AVideoThatFailsRevivesNothingAndMayBeTriedAgain) {
    play({.guests = {{.patience = 1}}});
    game.setAdverts(platform::AdvertBehaviour::failWhileShown);
    game.tapWhenReady("revive/watch");
    game.watchAdvert();
    EXPECT_THAT(game.toasts(), ElementsAre("fetch ads failed"));
    game.setAdverts(platform::AdvertBehaviour::play);
    game.tapWhenReady("revive/watch");
    game.watchAdvert();
    EXPECT_FALSE(game.visible("revive"));
}

TEST_F(Endings, ABillPaidAfterTheTimeRanOutStillWins) {
    play({.goal = GQTARGET_COIN,
          .amount = conePrice,
          .limit = GQCONDITION_TIME,
          .limitAmount = 8,
          .guests = {{.order = {cone, sundae}, .tip = 50}}});
    untilSeated();
    serve();
    game.untilTrue([] { return level().m_gqLimitNum == 0; });
    EXPECT_FALSE(level().goalReached());
    // The guest has not paid for her cone when the clock reaches 0. The stage stays open for her
    // bill and ends about 4 s later: not yet at 3.9 s, but by 4.1 s.
    game.wait(3.9);
    EXPECT_FALSE(level().m_isGameOver);
    game.untilVisible("success", 0.2);
    // The sundae never came, so the order is incomplete and the tip of 50 is not paid.
    EXPECT_EQ(level().m_curMoney, conePrice);
}

// What the gallery's tours of a stage wait with: they give up on a stage that outlasts its limit, or has gone.
TEST_F(Endings, ATourOfAStageGivesUpOnOneThatDoesNotEnd) {
    const auto idle = [this] { game.step(); };
    play({.guests = {{.patience = 2}}});
    untilTheStageEnds(game, idle, 20);
    EXPECT_TRUE(level().m_isGameOver);

    play({.guests = {{.patience = 99}}});
    const long long start = game.framesPlayed();
    EXPECT_THAT([&] { untilTheStageEnds(game, idle, 20); },
                testing::ThrowsMessage<DriverError>(testing::StrEq("the stage does not end")));
    // The helper measures its limit in frames played, so giving up after 20 s is exact to the
    // frame.
    EXPECT_EQ(game.framesPlayed() - start, 20 * Driver::framesPerSecond);
    EXPECT_FALSE(level().m_isGameOver);

    leaveStage();
    EXPECT_THAT([&] { untilTheStageEnds(game, idle); },
                testing::ThrowsMessage<DriverError>(testing::HasSubstr("the stage has gone before its end")));
}

TEST_F(Endings, AStopRuleEndsOnlyTheStageThatHasIt) {
    for (const int rule : {-1, 0, 1, 2, 3}) {
        for (const gqStop misdeed : {GQLIMIT_DIULAJI, GQLIMIT_SHENGQI}) {
            SCOPED_TRACE(testing::Message() << "rule " << rule << ", misdeed " << misdeed);
            // A patience of 1 s makes the guest storm out within the six seconds below. With 99
            // she stays, so that the dish thrown away by the second tap is the one misdeed of that
            // stage.
            play({.limitAmount = 9, .stop = rule, .guests = {{.patience = misdeed == GQLIMIT_SHENGQI ? 1 : 99}}});
            EXPECT_EQ(game.visible("status/rule"), rule > 0);
            if (misdeed == GQLIMIT_DIULAJI) {
                Node& dish = makeSundae();
                game.tap(dish);
                game.tap(dish);
            }
            game.wait(6);
            // Stops the test here, since a panel that is missing or unexpected would make the
            // steps below fail for a misleading reason.
            ASSERT_EQ(game.visible("stopRule"), rule == misdeed);
            if (rule != misdeed) continue;
            game.tap(Vec2(0, -200));
            game.untilVisible("fail/stop");
        }
    }
}

TEST_F(Endings, BurntFoodEndsASteakHouseStageThatForbidsIt) {
    play({.limitAmount = 9, .stop = GQLIMIT_SHAOJIAO, .level = 23});
    game.tap("bin0");
    game.untilVisible("highlight/des/Text");
    EXPECT_EQ(game.text("highlight/des/Text"), textOf(key_jinzhishaojiao));
}

TEST_F(Endings, AStopRuleBrokenAfterTheGoalStillWins) {
    // The first guest reaches the goal, and the second stays unserved to break the rule after it.
    play({.limitAmount = 2, .stop = GQLIMIT_SHENGQI, .guests = {{}, {.patience = 5}}});
    untilSeated();
    serve();
    game.untilVisible("goal/reached");
    game.untilVisible("stopRule");
    game.tap(game.node("rule/icon").canvasRect().center());
    game.untilVisible("success");
}

TEST_F(Endings, ALostStagePaysNothingAndIsTriedAgainForFree) {
    play({.amount = 2});
    // Read once the stage is open, so the cost of entering is already paid and any change later
    // comes from the retry.
    const int energy = profile().m_power;
    untilSeated();
    serve();
    lose();
    EXPECT_EQ(game.text("fail/target"), "1/2");
    game.tapWhenReady("fail/retry");
    game.until(AllMap::LOADING);
    game.until(AllMap::BINGJILING);
    EXPECT_EQ(profile().m_curMoney, 0);
    EXPECT_EQ(profile().m_power, energy);
}

TEST_F(Endings, ABillThatLandsAfterTheLossLeavesTheGoalAsThePanelShowsIt) {
    play({.goal = GQTARGET_COIN,
          .amount = 10 * conePrice,
          .limitAmount = 2,
          .stop = GQLIMIT_DIULAJI,
          .guests = {{}, {}}});
    untilSeated();
    // Made before the cone is served, so that it can be thrown away at once and the loss comes
    // before the guest's bill. That bill lands during the 3 s below and must not move the goal's
    // text.
    Node& unwanted = makeSundae();
    serve();
    game.tap(unwanted);
    game.tap(unwanted);
    game.tapWhenReady("stopRule");
    game.untilVisible("fail/data");
    const std::string shown = game.text("fail/target");
    game.wait(3);
    EXPECT_EQ(game.text("goal/num"), shown);
}

TEST_F(Endings, FirstClearRewardsArePaidOnceAndThePanelShowsWhatWasPaid) {
    prepare();
    guanqia& record = define({});
    record.specialRewardNum = {5, 2, 0};
    record.specialRewardType = {0, DAOJU_ADDTIME, 0};
    const int stars = profile().m_cantingLockStar.at(1);
    // The first round pays the first-clear coins on top of the cone, the second the cone alone.
    // The other rewards are compared with fixed sums, 5 and 2, and the star with its count before
    // the loop, so a second payment would show as 10, 4 or one star too many.
    for (const int paid : {conePrice + firstClearCoins, conePrice}) {
        const int before = profile().m_curMoney;
        openStage(game, 5, 0);
        win();
        EXPECT_EQ(profile().m_curMoney - before, paid);
        EXPECT_EQ(game.text("prizes/coin"), std::to_string(paid));
        EXPECT_EQ(game.visible("prizes/other"), paid != conePrice);
        EXPECT_EQ(profile().m_cantingMoney.at(1), profile().m_curMoney);
        EXPECT_EQ(profile().m_cantingLockStar.at(1), stars + 1);
        EXPECT_EQ(profile().m_curRmb, 5);
        EXPECT_EQ(profile().owned(DAOJU_ADDTIME), 2);
    }
}

TEST_F(Endings, AFirstClearOpensTheNextStageAndLevelButNotTheNextRestaurant) {
    prepare();
    for (const int stage : {0, 1, 2}) {
        play({.stage = stage});
        win();
        // Locked is -1, open 0 and cleared 1. After stage 0 the other two fields are 0 and -1: the
        // second stage open, the third locked. After stage 1 they are 1 and 0, and after stage 2
        // both are 1.
        EXPECT_EQ(profile().m_gq[5], (gqIndex{5, stageCleared, std::min(stage, 1), stage - 1}));
        EXPECT_EQ(profile().m_gq[6].one, stageOpen);
        EXPECT_EQ(profile().m_curGqNuM, 6);
    }
    // Level 20 belongs to the next restaurant, so clearing level 19 opens its own second stage but
    // leaves level 20 locked.
    advanceToLevel(19);
    play({.level = 19});
    win();
    EXPECT_EQ(profile().m_gq[19].two, stageOpen);
    EXPECT_EQ(profile().m_gq[20].one, stageLocked);
    EXPECT_EQ(profile().m_curGqNuM, 19);
}

TEST_F(Endings, ASpecialLevelHasItsOwnCustomersAndGivesNoStar) {
    chooseSpecialLevel().specialRewardNum = {7, 0, 0};
    const auto stars = profile().m_cantingLockStar;
    for (const int wins : {1, 2}) {
        game.open(AllMap::BINGJILING);
        win();
        EXPECT_EQ(profile().m_curRmb, 7);
        EXPECT_EQ(profile().m_curMoney, wins * conePrice + firstClearCoins);
        // The restaurant's total stands at 0 after the first win and at firstClearCoins after the
        // second; the cones sold in the special level are not in it, although the player has their
        // coins.
        EXPECT_EQ(profile().m_cantingMoney.at(1), (wins - 1) * firstClearCoins);
    }
    EXPECT_EQ(profile().m_cantingLockStar, stars);
}

TEST_F(Endings, ASpecialLevelHasEveryIngredientAndSendsTheMapToNoLevelOfItsOwn) {
    chooseSpecialLevel();
    app().currLevelIndex = 0;
    for (const bool won : {false, true}) {
        game.open(AllMap::BINGJILING);
        EXPECT_TRUE(game.visible("bin" + std::to_string(FOODTYPE_YINGTAO)));
        won ? win() : lose();
        game.tapWhenReady(won ? "success/replay" : "fail/close");
        EXPECT_EQ(app().m_roleTarPos, -1);
        EXPECT_FALSE(app().m_isShowNext);
        game.until(AllMap::DADITU);
    }
}

TEST_F(Endings, AVideoThatEndsAfterThePlayerGaveUpRevivesNothing) {
    play({.guests = {{.patience = 5}}});
    lose();
    level().m_cantingView->watchAddDj();  // as if the video had been slow to load
    game.watchAdvert();
    EXPECT_TRUE(level().m_isGameOver);
    EXPECT_EQ(level().m_gqLimitNum, 0);
}

TEST_F(Endings, AWinLightsAStarForEachClearedStage) {
    play({});
    win();
    game.wait(3);
    std::vector<std::string> stars;
    for (Node* icon : game.nodes("success/tx/star/icon")) stars.push_back(icon->image().spriteName());
    // The stage won is the first of its level, so one star is lit and two stay empty.
    EXPECT_THAT(stars, ElementsAre("UI/icon/star", "UI/icon/star_empty", "UI/icon/star_empty"));
}

TEST_F(Endings, AVideoDoublesTheEarningsButNotTheFirstClearCoins) {
    play({});
    const int videos = profile().m_getDoubRewardNum;
    win();
    game.tapWhenReady("success/getRewardBut");
    game.watchAdvert();
    EXPECT_EQ(profile().m_curMoney, 2 * conePrice + firstClearCoins);
    // The profile started without coins, so the panel's sum and the whole purse must be equal: two
    // cones and the first-clear coins once.
    EXPECT_EQ(game.text("prizes/coin"), std::to_string(profile().m_curMoney));
    EXPECT_EQ(game.text("remaining"), "Double Reward " + std::to_string(videos - 1) + " Times Today");
    EXPECT_FALSE(game.visible("getRewardBut"));
}

TEST_F(Endings, ATipThatComesAfterTheWinIsNeitherShownNorDoubled) {
    play({.limitAmount = 2, .stop = GQLIMIT_DIULAJI, .guests = {{.tip = 20}}});
    untilSeated();
    Node& unwanted = makeSundae();
    serve();
    game.untilVisible("goal/reached");
    // Breaking the stop rule once the goal is reached ends the stage as a win before the tip of 20
    // is settled. The 5 s below give the tip time to land; had it gone into the purse without
    // being shown, or been shown without being paid, the two sums at the end would differ.
    game.tap(unwanted);
    game.tap(unwanted);
    game.tapWhenReady("stopRule");
    game.wait(5);
    game.tap("success/getRewardBut");
    game.watchAdvert();
    EXPECT_EQ(game.text("prizes/coin"), std::to_string(profile().m_curMoney));
}

TEST_F(Endings, AVideoThatEndsUnderTheExitDialogRevivesOnceThatIsCancelled) {
    play({.limit = GQCONDITION_TIME, .limitAmount = 1});
    game.untilVisible("revive");
    game.back();
    level().m_cantingView->watchAddDj();  // as if the video had been slow to load
    game.watchAdvert();
    // The video has added its time, but the clock stands still while the exit dialog is open. It
    // runs again after the dialog is cancelled, which the last check shows.
    const float granted = level().m_gqLimitNum;
    game.wait(1);
    EXPECT_EQ(level().m_gqLimitNum, granted);
    game.tap("exit/no");
    game.wait(1);
    EXPECT_LT(level().m_gqLimitNum, granted);
}

TEST_F(Endings, HomeLeadsThroughTheTitleScreenToTheMap) {
    play({.guests = {{.patience = 5}}});
    lose();
    game.tapWhenReady("fail/home");
    game.until(AllMap::ZHUJIEMIAN);
    game.until(AllMap::DADITU);
    EXPECT_EQ(profile().m_curGqNuM, 5);
}

TEST_F(Endings, ABrokenVideoDoublesNothingAndGivesTheButtonBack) {
    play({});
    win();
    game.setAdverts(platform::AdvertBehaviour::failWhileShown);
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.tapWhenReady("success/getRewardBut");
        game.watchAdvert();
    }
    EXPECT_THAT(game.toasts(), ElementsAre("fetch ads failed", "fetch ads failed"));
    EXPECT_EQ(profile().m_curMoney, conePrice + firstClearCoins);
}

TEST_F(Endings, TheDaysFirstWinAndThenEveryThirdResultRestartTheOfferCount) {
    prepare();
    profile().m_IsPingLunDay = false;
    std::vector<int> counts;
    for (const bool won : {true, false, true, false, true}) {
        play({.guests = {{.patience = 5}}});
        won ? win() : lose();
        counts.push_back(profile().m_tqGqNum);
    }
    // The first win of the day sets the count to 0. After that a loss and a win make 1 and 2, the
    // third result returns to 0 although it is a loss, and the next one counts 1 again.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 0, 1));
    EXPECT_TRUE(profile().m_IsPingLunDay);
}

TEST_F(Endings, EachWayOutLeavesItsHintsForTheMap) {
    struct Hints {
        bool showNext;
        int next, stage, chefAt, upgradeTab;
        bool operator==(const Hints&) const = default;
    };
    // Level 2 is played at stage 1 in each row. With 10 as the highest level, next names level 3
    // and replay names level 2 with its stage; closing the panel puts the chef at 3 after a win
    // and at 2 after a loss. With 3 as the highest, next leaves no hint at all.
    const struct {
        const char* button;
        int highest;
        Hints hints;
    } cases[] = {
        {"success/next", 3, {false, 0, -1, -1, -1}},       {"success/next", 10, {true, 3, -1, 3, -1}},
        {"success/close", 10, {false, 0, -1, 3, -1}},      {"success/replay", 10, {true, 2, 1, -1, -1}},
        {"success/upgradeRes", 10, {false, 0, -1, -1, 1}}, {"fail/close", 10, {false, 0, -1, 2, -1}},
    };
    for (const auto& [button, highest, hints] : cases) {
        SCOPED_TRACE(button);
        if (game.running()) game.close();
        prepare(highest);
        profile().m_getDoubRewardNum = 0;
        play({.guests = {{.patience = 5}}, .level = 2, .stage = 1});
        // The first letter of the button's path tells the success panel from the fail panel.
        button[0] == 's' ? win() : lose();
        // Both are set once the stage is over: whichever button is used, leaving must not spend
        // the booster, so one is still owned at the end.
        profile().isUseDj1 = true;
        profile().m_daojuNum[DAOJU_BUHU] = 1;
        game.tapWhenReady(button);
        EXPECT_EQ(game.scene(), AllMap::LOADING);
        EXPECT_EQ((Hints{app().m_isShowNext, app().m_nextId, app().m_currResetGqBig, app().m_roleTarPos,
                         app().m_foodOrDevice}),
                  hints);
        EXPECT_EQ(profile().owned(DAOJU_BUHU), 1);
    }
}

}  // namespace
