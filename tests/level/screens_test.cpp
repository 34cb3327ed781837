/*
 * Checks that texts and pictures fit the screen when filled with demanding content. One suite
 * walks through the cards, panels and dialogs of several stages, once in each language, and asks
 * the driver for text problems at every stop. The other fills each restaurant with four customers
 * at three upgrade levels and compares the rectangles of their order bubbles.
 */
#include "engine/catalogue.hpp"
#include "framework/data/constants.hpp"
#include "kitchen/recipe_book.hpp"
#include "level/dish_picture.hpp"
#include "stage_test.hpp"

using testing::IsEmpty;

namespace {

class Screens : public StageTest, public testing::WithParamInterface<bool> {
protected:
    // The language is chosen before the test body launches the game through prepare().
    void SetUp() override {
        if (GetParam()) speakChinese();
    }
    // The text is measured as it stands after the wait, so the wait must outlast the panel's
    // entrance but not the panel itself.
    void expectLegible(const std::string& path, double seconds = 1) {
        game.untilVisible(path);
        game.wait(seconds);
        EXPECT_THAT(game.textProblems(), IsEmpty()) << path;
    }
};
INSTANTIATE_TEST_SUITE_P(EnglishThenChinese, Screens, testing::Bool());

TEST_P(Screens, EveryTextFitsItsPanel) {
    prepare();
    profile().m_isUseDaoju = {{0, true}, {1, true}, {2, true}};
    // The one guest has a patience of 6 and is never served. Once play resumes, the guest's
    // leaving breaks the stop rule, which brings up "stopRule" and then "fail".
    define({GQTARGET_COIN, 1250, GQCONDITION_TIME, 120, GQLIMIT_SHENGQI, {{.patience = 6}}});
    openStage(game, 5, 0);
    expectLegible("largeCard");
    untilStarted();
    profile().m_isUseDaoju[1] = false;
    pause();
    expectLegible("pausePanel");
    game.tap("pausePanel/quit");
    expectLegible("tip");
    game.tap("tip/no");
    game.tapWhenReady("pausePanel/continue");
    game.wait(1);
    game.back();
    expectLegible("exit");
    game.tap("exit/no");
    expectLegible("stopRule");
    game.tap(Vec2(0, 0));
    expectLegible("fail", 2);
    for (const char* booster : {"fail/dj6", "fail/dj5", "fail/dj0", "fail/dj1"}) {
        game.tap(booster);
        expectLegible("descriptions", 0.7);
        game.tap("descriptions/close");
    }

    // Three seconds run out before anything is won, which brings the revive offer for time. The
    // stage below is limited by customers instead and brings the other offer.
    play({.limit = GQCONDITION_TIME, .limitAmount = 3, .stop = GQLIMIT_DIULAJI});
    expectLegible("revive/time");
    game.tap("revive/giveUp");
    guanqia& record = define({.guests = {{.patience = 4}}});
    // The record is edited between define() and openStage(), because define() replaces it whole.
    // play() would define it again and also wait past the small card.
    record.specialRewardNum = {0, 2, 0};
    profile().m_daojuNum[DAOJU_ADDMAN] = 1;
    openStage(game, 5, 0);
    expectLegible("smallCard");
    expectLegible("revive/num");
    game.tap("revive/use");
    untilSeated();
    serve();
    expectLegible("goal/reached", 0.6);
    expectLegible("success", 3);
}

class Rooms : public StageTest {};

TEST_F(Rooms, FourFullOrdersFitBetweenTheCounterAndTheStatusBar) {
    const std::vector<int> orders[restaurantCount][2] = {
        {{10, 0, 5}, {9, 14, 2}}, {{8, 0, 16}, {12, 18, 1}}, {{7, 0, 30}, {13, 19, 1}}, {{3, 0, 10}, {4, 12, 7}}};
    // Launches once for all twelve rounds: play() skips prepare() while the game is running, so
    // the upgrades set below survive.
    prepare(79);
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        for (const int upgrade : {1, 2, 3}) {
            profile().m_cantingLevel[restaurant] = upgrade;
            for (auto& [ingredient, itsLevel] : profile().m_foodLev) itsLevel = upgrade;
            const auto& order = orders[restaurant - 1];
            // The customer kinds follow the upgrade: the third guest is 5, 6, 7 and the fourth 1,
            // 2, 3 over the rounds, beside two of kind 0. Different patience values are mixed in
            // the same way.
            play({GQTARGET_ZAN,
                  4,
                  GQCONDITION_NUM,
                  4,
                  0,
                  {{order[0]}, {order[1], 10}, {order[1], 14, 0, 1, upgrade + 4}, {order[0], 30, 0, 1, upgrade}},
                  firstLevelOf(restaurant)});
            untilSeated(4);
            game.wait(1);

            // The free area spans the canvas width, from height 22 up to the lower edge of the
            // goal display. Each bubble must lie inside it and clear of the bubbles checked before
            // it.
            const Rect wall{{-512, 22}, {512, game.node("status/goal").canvasRect().min.y}};
            std::vector<Rect> bubbles;
            for (Node* bubble : game.nodes("wait")) {
                const Rect area = bubble->canvasRect();
                EXPECT_TRUE(wall.contains(area.min) && wall.contains(area.max)) << bubble->path();
                for (const Rect& other : bubbles) EXPECT_FALSE(area.overlaps(other)) << bubble->path();
                bubbles.push_back(area);
            }
            // Four customers with three dishes each.
            EXPECT_EQ(game.nodes("wait/holder").size(), 12u);

            // Goes beyond the dishes ordered: every picture layer of every dish in the list must
            // be in the catalogue. An empty name stands for a layer that is not drawn.
            for (const Food& dish : foodManager::instance->m_AllFood) {
                const auto picture = DishPicture::of(RestaurantType(restaurant), dish.needFood);
                for (const std::string& layer : picture.layers)
                    EXPECT_TRUE(layer.empty() || catalogue().has(layer)) << layer;
            }
        }
    }
}

}  // namespace
