/*
 * Plays through achievements and daily tasks: claiming, doubling by video, list order, the chest,
 * the countdown and the places the go buttons lead to. Progress is written straight into the
 * profile, then the tests work the windows as a player would and compare `gained` with rewards
 * read from the game's tables. Most checks therefore follow the tables when these change. `gained`
 * reports only what came since its last call, so the order of claims and checks matters.
 * `GoalTables` repeats the checks of texts and targets in two languages.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "rewards_test.hpp"
#include "shop/shop_screen.hpp"

using testing::HasSubstr, testing::IsEmpty;

namespace {

// Tiers count from 0. With `times` at 2 the result covers a tier's plain reward and its video
// bonus together.
Goods tierReward(int id, int tier, int times) {
    const achieveItem& item = tables().achieveData.at(id);
    return {{item.rewardType[tier], item.achRewardNum[tier] * times}};
}

Goods taskReward(int slot) {
    const dailyTaskItem& item = tables().dailyTaskData.at(profile().dailyTask.at(slot).id);
    return {{item.rewardType, item.rewardNum}};
}

/// English has words for doing something once or twice.
testing::Matcher<std::string> namesTarget(int target) {
    // From 3 upwards the text has to contain the digits themselves, so a target of 30 needs "30"
    // in it.
    if (target == 1) return testing::ContainsRegex("1| once| a ");
    if (target == 2) return testing::ContainsRegex("2| twice");
    return HasSubstr(std::to_string(target));
}

// Puts the progress exactly on a tier's target, which also meets the lower tiers because targets
// rise. The tests call it before they open the list.
void reach(int id, int tier) {
    profile().m_achieveList.at(id).curVal = tables().achieveData.at(id).achTarVal[tier];
}

}  // namespace

class Goals : public RewardsTest {
protected:
    void openAchievements() {
        game.tapWhenReady("hud/achievements");
        game.wait(0.6);
    }

    /// The rows that exist, from the top down.
    std::vector<Node*> rows() {
        std::vector<Node*> shown = game.nodes("list/row");
        // Rows with a positive y are not part of the shown list. Among the others a greater y is
        // higher up, hence the descending sort.
        std::erase_if(shown, [](Node* row) { return row->position().y > 0; });
        std::ranges::sort(shown, std::greater(), [](Node* row) { return row->position().y; });
        return shown;
    }

    static std::string textOfRow(Node* row) { return row->child("des").label().text(); }

    /// Scrolls until the row of an achievement's first tier can be used.
    Node& goButtonOf(const achieveItem& item) {
        // The rows are looked up again after each notch, because the list has nodes for only a few
        // achievements at a time and the wanted one may not exist yet. The text alone is not
        // enough: the button must also be tappable. 200 notches of 0.1 s bound the search.
        for (int notch = 0; notch < 200; ++notch) {
            for (Node* row : rows()) {
                if (textOfRow(row) == item.achDes[0] && game.canTap(row->child("noGet"))) return row->child("noGet");
            }
            game.wheel({0, 0}, {0, -1});
            game.wait(0.1);
        }
        throw DriverError("no row reads " + item.achDes[0]);
    }

    void claimTask(int slot) {
        // The expected reward is read before anything is tapped. The repeated taps of `hammer`
        // then make a reward that is paid twice show up as a larger gain.
        const Goods reward = taskReward(slot);
        const std::string row = "task" + std::to_string(slot);
        // A booster first opens a tip, which must not pay yet; its confirm button does. Other
        // rewards are paid by the row's button directly.
        if (isBooster(reward.begin()->first)) {
            game.tapWhenReady(row + "/but");
            EXPECT_EQ(gained(), nothing);
            hammer("tip/confirm");
        } else {
            hammer(row + "/but");
        }
        EXPECT_EQ(gained(), reward);
        EXPECT_TRUE(game.visible(row + "/com"));
        game.wait(0.4);
    }

    /// Checks where a go button has led, for a player who has come as far as `level`.
    void expectArrival(int destination, int parameter, int level) {
        game.wait(1);
        // The node that has to be visible for each kind of destination. Kinds 5 and 7 are checked
        // separately and return before the lookup; for an unlisted kind `at` throws, so a new kind
        // cannot pass unnoticed.
        const std::map<int, std::string> windows{{1, "levelPanel/start"},
                                                 {2, "levelPanel/start"},
                                                 {3, "upgrades/food"},
                                                 {4, "upgrades/devices"},
                                                 {6, "upgrades/restaurant"}};
        if (destination == 5) {
            EXPECT_NE(engine().scene().root->findBelow<shopView>(), nullptr);
            return;
        }
        EXPECT_FALSE(game.visible("achievementsView") || game.visible("dailyTasks"));
        if (destination == 7) {
            const Node& bubble = *engine().scene().root->findDeep("income" + std::to_string(parameter + 1));
            // Canvas x is 0 in the middle, so the bubble has to lie at least 30 units inside the
            // left and right edges.
            EXPECT_NEAR(bubble.canvasTransform()(Vec2(0, 0)).x, 0, canvasSize.x / 2 - 30);
            return;
        }
        EXPECT_TRUE(game.visible(windows.at(destination)));
        if (destination <= 2) {
            // Destination 2 leads to the player's own level, destination 1 to the last level of a
            // restaurant, or to the player's level if that is lower. With `level` 65, parameter 1
            // gives min(65, 39) = 39 and parameter 3 gives min(65, 79) = 65.
            EXPECT_EQ(app().m_curGq->id, destination == 2 ? level : std::min(level, parameter * 20 + 19));
        } else {
            // Parameters count restaurants from 0, the node names from 1.
            EXPECT_TRUE(game.visible("upgrades/restaurant" + std::to_string(parameter + 1) + "/sele"));
        }
    }
};

TEST_F(Goals, EachTierIsPaidOnceAndOnceMoreByVideo) {
    constexpr int id = ACHNOCANTING_NIUPAI;
    startOnMap();
    // With the third target reached, progress holds no tier back, so only claims and bonuses
    // decide what the row offers.
    reach(id, 2);
    openAchievements();

    game.tap(rows()[0]->child("get"));
    hammer("adTipPanel/btn_get");
    EXPECT_EQ(gained(), tierReward(id, 0, 1));
    EXPECT_FALSE(game.visible("row/get")) << "the next tier waits for the bonus";

    // The unclaimed bonus of the first tier has to survive a restart a day later.
    comeBackAfter(DateTime::secondsPerDay);
    openAchievements();
    expectRefusalWhenVideoFails("row/btn_ad", "watch failed!");
    watchVideo("row/btn_ad");
    EXPECT_EQ(gained(), tierReward(id, 0, 1));

    game.tapWhenReady("row/get");
    expectRefusalWhenVideoFails("adTipPanel/btn_ad", "watch failed!");
    watchVideo("adTipPanel/btn_ad");
    // A video watched in the window pays reward and bonus at once, so the third tier can be
    // claimed right after it.
    EXPECT_EQ(gained(), tierReward(id, 1, 2));
    EXPECT_EQ(rows()[0]->child("pai").image().spriteName(), "UI/view/success/success_2");

    game.tapWhenReady("row/get");
    hammer("adTipPanel/btn_get");
    EXPECT_EQ(gained(), tierReward(id, 2, 1));
    watchVideo("row/btn_ad");
    EXPECT_EQ(gained(), tierReward(id, 2, 1));

    closeScreen("achievementsView");
    game.wait(3);
    EXPECT_FALSE(game.visible("burst"));
    comeBackAfter(60);
    openAchievements();
    EXPECT_FALSE(game.visible("row/get") || game.visible("row/btn_ad"));
    EXPECT_EQ(gained(), nothing);
}

TEST_F(Goals, TheListRunsFromClaimableToCompleted) {
    startOnMap();
    reach(30, 0);
    reach(20, 0);
    reach(5, 1);
    // The first tier counts as claimed but its bonus is not marked as taken. That places
    // achievement 5 below 20 and 30, although its progress already meets the second target.
    profile().m_achieveList.at(5).isTarget = {true, false, false};
    reach(0, 2);
    // Achievement 0 has every tier claimed and every bonus taken, which sends it from the top of
    // the id order to the very end.
    profile().m_achieveList.at(0).isTarget = profile().m_achieveAdDic.at(0) = {true, true, true};
    openAchievements();
    const auto text = [](int id, int tier) { return tables().achieveData.at(id).achDes[tier]; };
    std::vector<std::string> top;
    for (Node* row : rows()) top.push_back(textOfRow(row));
    // If fewer than four rows were shown, `resize` would add empty strings and the comparison
    // would fail.
    top.resize(4);
    EXPECT_THAT(top, testing::ElementsAre(text(20, 0), text(30, 0), text(5, 1), text(1, 0)));

    for (int i = 0; i < 20; ++i) game.drag({0, -180}, {0, 150});
    game.wait(1);
    EXPECT_EQ(textOfRow(rows().back()), text(0, 2));
    EXPECT_EQ(game.nodes("row/pas").size(), 1u);
    // Achievement 30 exists, so a node for each achievement would exceed this bound; the list has
    // to make do with those near the view.
    EXPECT_LT(game.nodes("list/row").size(), 10u);
}

TEST_F(Goals, EightDaysOfTasksAndChests) {
    startOnMap();
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        for (const auto& [slot, task] : profile().dailyTask) profile().getDailyTask(task.id, 5000);
        game.tapWhenReady("hud/tasks");
        for (int slot = 0; slot < 3; ++slot) {
            // Tapping the chest before three tasks are claimed may only show the count, from 0/3
            // to 2/3. If it paid early, the gain checked in `claimTask` would be wrong.
            game.tapWhenReady("chestCard/chest");
            EXPECT_EQ(game.text("chest/count"), std::to_string(slot) + "/3");
            claimTask(slot);
        }
        // Odd days open the chest by video for 60, even days plainly for 30. Together with the
        // three ways of leaving below, the first six days cover all six combinations: day 2 quits
        // after a plain opening, day 5 after a video.
        if (day % 2) {
            expectRefusalWhenVideoFails("chestCard/btn_ad", "watch failed!");
            watchVideo("chestCard/btn_ad");
        } else {
            hammer("chestCard/chest");
        }
        // The chest is left to open, closed upon, or quit upon.
        if (day % 3 == 0) game.wait(3);
        if (day % 3 == 1) closeScreen("dailyTasks");
        // The chest's reward has to be there after the restart even if its opening was never
        // watched to the end.
        comeBackAfter(60);
        EXPECT_EQ(gained(), (Goods{{DAOJU_RMB, day % 2 ? 60 : 30}}));

        game.tapWhenReady("hud/tasks");
        claimTask(3);
        // The chest is already spent, so neither this tap nor the change of day may pay; the check
        // after the restart covers both.
        game.tap("chestCard/chest");
        game.wait(3);
        EXPECT_FALSE(game.visible("chestCard/btn_ad"));
        comeBackAfter(DateTime::secondsPerDay);
        EXPECT_EQ(gained(), nothing);
    }
}

TEST_F(Goals, TheCountdownRunsToMidnight) {
    startOnMap();
    game.tapWhenReady("hud/tasks");
    // 45015 s is 12:30:15, which leaves 86400 - 45015 = 41385 s, or 11:29:45. At 86400 the next
    // day has begun and a full 24 hours are left.
    for (auto [sinceMidnight, text] : {std::pair{45015, "11:29:45"}, {86399, "00:00:01"}, {86400, "24:00:00"}}) {
        // The extra 0.1 s lands just inside the wanted second: at 86399.1 only 0.9 s remain, and
        // the text must still read 00:00:01.
        game.skip(game.now().date().addSeconds(sinceMidnight).secondsSince(game.now()) + 0.1);
        game.step();
        EXPECT_EQ(game.text("countdown/time"), text);
    }
}

TEST_F(Goals, EveryGoButtonLeadsToItsRestaurant) {
    // Level 65 lies beyond 59, the last level that `expectArrival` reckons to the third
    // restaurant, so buttons for all four can be followed.
    constexpr int level = 65;
    startOnMap(level);
    for (const auto& [id, item] : tables().achieveData) {
        SCOPED_TRACE(item.achDes[0]);
        // A go button leaves the player in another window or screen, so each round starts from the
        // map again.
        game.open("map");
        openAchievements();
        game.tap(goButtonOf(item));
        expectArrival(item.tarType, item.tarNum, level);
    }
    for (const auto& [id, item] : tables().dailyTaskData) {
        SCOPED_TRACE(item.des);
        setTasks({id}, false);
        game.open("map");
        game.tapWhenReady("hud/tasks");
        game.tapWhenReady("task0/go");
        expectArrival(item.toType, item.toNum, level);
    }
}

TEST_F(Goals, AGoButtonOpensItsLevelEvenWhereAnArrivalWouldNot) {
    constexpr int quietLevel = 7;
    startOnMap(quietLevel);
    setTasks({DAILYTARGET_ONE_GQ3}, false);
    game.tapWhenReady("hud/tasks");
    game.tapWhenReady("task0/go");
    // min(7, 0 * 20 + 19) is 7, so the panel has to show the player's own level.
    expectArrival(1, 0, quietLevel);
}

TEST_F(Goals, ATaskMayScrollTheMapToARestaurant) {
    startOnMap();
    setTasks({0}, false);
    // The reference points into the live table, so each round gives the same task another target
    // without drawing it again.
    dailyTaskItem& item = GameData::instance->dailyTaskData.at(0);
    item.toType = 7;
    // A parameter of 32 is far beyond the four restaurants and has to end at the last, index 3.
    // The order makes the map scroll both ways. The level passed below is not used for destination
    // 7.
    for (auto [parameter, restaurant] : {std::pair{32, 3}, {1, 1}, {2, 2}, {0, 0}}) {
        item.toNum = parameter;
        game.tapWhenReady("hud/tasks");
        game.tapWhenReady("task0/go");
        expectArrival(7, restaurant, 0);
    }
}

TEST_F(Goals, ALockedRestaurantShowsANotice) {
    startOnMap();
    openAchievements();
    game.tap(goButtonOf(tables().achieveData.at(ACHNOCANTING_FOUR_SHENGJICHUJU)));
    game.tapWhenReady("smallTip/ok");
    EXPECT_FALSE(game.visible("smallTip"));
    closeScreen("achievementsView");

    setTasks({DAILYTARGET_TWO_GQ3}, false);
    game.tapWhenReady("hud/tasks");
    game.tapWhenReady("task0/go");
    game.tapWhenReady("smallTip/ok");
    // Confirming the notice must not carry on to the level panel or the upgrades.
    EXPECT_FALSE(game.visible("levelPanel") || game.visible("upgrades"));
}

// Runs its tests once in the default language and once in Chinese. The language is chosen before
// `startOnMap` launches the game.
class GoalTables : public Goals, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) speakChinese();
        startOnMap();
    }
};
INSTANTIATE_TEST_SUITE_P(InChinese, GoalTables, testing::Bool());

TEST_P(GoalTables, TiersRiseAndTheirTextsFitAndNameTheirTargets) {
    // The map is ordered by id, so its last key shows whether the table reaches the last constant.
    // An added achievement needs this line changed.
    ASSERT_EQ(tables().achieveData.rbegin()->first, ACHNOCANTING_FOUR_SHOUHUOJINBI);
    for (int tier = 0; tier < 3; ++tier) {
        for (const auto& [id, item] : tables().achieveData) {
            const int target = item.achTarVal.at(tier);
            EXPECT_GT(target, tier ? item.achTarVal[tier - 1] : 0) << id;
            EXPECT_THAT(item.achDes.at(tier), namesTarget(target));
            // Marks the tiers below `tier` as claimed with their bonuses taken: none for tier 0,
            // the first for tier 1, the first two for tier 2. A bonus left open would hold the
            // next tier back.
            profile().m_achieveList.at(id).isTarget = profile().m_achieveAdDic.at(id) = {tier > 0, tier > 1, false};
        }
        openAchievements();
        for (int notch = 0; notch < 100; ++notch) {
            ASSERT_THAT(game.textProblems(), IsEmpty());
            game.wheel({0, 0}, {0, -2});
        }
        // Finding the highest id at the bottom proves that the wheel went through the whole list,
        // so the text check above saw its end too.
        EXPECT_EQ(textOfRow(rows().back()), tables().achieveData.rbegin()->second.achDes[tier]);
        closeScreen("achievementsView");
    }
}

TEST_P(GoalTables, TasksWaitForTheirRestaurantAndTheirTextsFit) {
    ASSERT_EQ(tables().dailyTaskData.rbegin()->first, DAILYTARGET_FOUR_SELL_WEIZENGTANG);
    for (const auto& [id, item] : tables().dailyTaskData) {
        SCOPED_TRACE(item.des);
        // Ids rise with the restaurant, so the thresholds are tried from the highest down; in
        // another order a task of restaurant 4 would count as one of 2. `DAILYTARGET_SHAOJIAO10`
        // belongs to 2 although its id lies outside that range.
        const int restaurant = id >= DAILYTARGET_FOUR_XIAOFEI300                                     ? 4
                               : id >= DAILYTARGET_THR_GETXIAOFEI300                                 ? 3
                               : id >= DAILYTARGET_TWO_GETXIAOFEI300 || id == DAILYTARGET_SHAOJIAO10 ? 2
                                                                                                     : 1;
        // A task of a later restaurant may not unlock before that restaurant's first level; for
        // the first, -1 is allowed as well.
        EXPECT_GE(item.unlockNum, restaurant == 1 ? -1 : firstLevelOf(restaurant));
        EXPECT_EQ(item.toNum + 1, restaurant);
        EXPECT_THAT(item.des, namesTarget(item.targetNum));
        setTasks({id}, false);
        game.tapWhenReady("hud/tasks");
        game.wait(0.5);
        EXPECT_THAT(game.textProblems(), IsEmpty());
        closeScreen("dailyTasks");
    }
}
