/*
 * Plays the map screen through a running game and checks what a player would see and could tap. A
 * test makes a profile with prepare, changes what it needs in the profile or the app, and calls
 * arrive, so that the map comes up with that state. Level indices run from 0 to 79, while the
 * title of the level panel counts from 1, so button 1 opens Level 2.
 */
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "map_test.hpp"
#include "platform/sdl/display.hpp"

using namespace testing;

class World : public MapTest {};

TEST_F(World, ShowsTheChefOnHerLevelAtEveryArrival) {
    prepare(79);
    for (int level = 0; level <= 79; ++level) {
        app().m_roleTarPos = level;
        arrive();
        EXPECT_TRUE(onScreen(*map().m_role)) << level;
        EXPECT_NEAR(map().m_role->worldPosition().x, map().levelButton(level).worldPosition().x, 0.1) << level;
    }
}

TEST_F(World, TheLevelsBeforeTheFirstScrollAreOnTheFirstScreen) {
    prepare(5);
    arrive();
    EXPECT_EQ(map().m_bigMapLu->value(), 0);
    EXPECT_TRUE(onScreen(*map().m_role));
}

TEST_F(World, NoLevelIsUnderAHubButtonOrAnotherLevelHoweverTheMapIsScrolled) {
    prepare(79);
    arrive();
    for (int step = 0; step <= 100; ++step) {
        map().m_bigMapLu->setValue(step / 100.f);
        game.step();
        for (int level = 0; level <= 79; ++level) {
            Node& button = map().levelButton(level);
            const Vec2 middle = button.worldPosition();
            if (std::abs(middle.x) > 480) continue;
            ASSERT_EQ(button.opacity, 1) << level;
            // The four points span 56 by 48 units around the middle. The button itself must take
            // each touch, so a hub button or a neighbour lying over one of them fails.
            for (const Vec2 edge : {Vec2(0, 24), Vec2(0, -24), Vec2(28, 0), Vec2(-28, 0)}) {
                ASSERT_EQ(engine().touches.handlerAt(middle + edge), &button) << level << " at " << step << "%";
            }
        }
    }
}

TEST_F(World, ScrollsByWheelAndStaysCheapToDrawFromEndToEnd) {
    prepare(79);
    app().m_roleTarPos = 0;
    for (auto& [restaurant, level] : profile().m_cantingLevel) level = 3;
    game.skip(3600);
    arrive();
    // The wheel has to bring the scroll to 1 within 60 turns; the assertion also ends the loop if
    // the wheel stops moving the map.
    for (int turns = 0; map().m_bigMapLu->value() < 1; ++turns) {
        ASSERT_LT(turns, 60);
        game.display().draw(engine());
        EXPECT_LE(game.display().lastFrame().batches().size(), 25u) << map().m_bigMapLu->value();
        game.wheel({0, 190}, {0, -3});
        game.wait(0.5);
    }
}

TEST_F(World, TheScrollValuesOfOtherScreensShowTheirRestaurants) {
    prepare(79);
    arrive();
    const std::pair<float, int> cases[] = {{0, 1},     {0.2f, 2},  {0.352f, 2}, {0.64f, 3},
                                           {0.65f, 3}, {0.78f, 4}, {0.89f, 4}};
    for (const auto& [value, restaurant] : cases) {
        map().m_bigMapLu->setValue(value);
        EXPECT_TRUE(onScreen(*map().m_cantingBut[restaurant - 1])) << value;
        EXPECT_TRUE(onScreen(*map().m_getCoinMoney[restaurant - 1])) << value;
    }
}

TEST_F(World, ButtonsShowStarsPrizesAndLocks) {
    prepare(4);
    // One stage cleared gives one star; the second is open, so its prize of 5 is the one on show.
    profile().m_gq[1] = {1, stageCleared, stageOpen, stageLocked};
    stageOf(1, 1).specialRewardNum = {5, 0, 0};
    profile().m_gq[2].three = stageOpen;
    // The third stage is the open one, and its prize sits in the second slot, so type 6 has to
    // choose the picture dj_6.
    stageOf(2, 2).specialRewardNum = {0, 1, 0};
    stageOf(2, 2).specialRewardType = {0, 6, 0};
    stageOf(3, 2).specialRewardNum = {5, 0, 0};  // already won
    stageOf(4, 0).unlockStart = 15;
    arrive();

    EXPECT_TRUE(game.visible("gqPawn/1/star/1"));
    EXPECT_FALSE(game.visible("gqPawn/1/star/2"));
    EXPECT_EQ(game.node("gqPawn/1/reward").image().spriteName(), "UI/bigView/dj_rmb");
    EXPECT_EQ(game.node("gqPawn/2/reward").image().spriteName(), "UI/bigView/dj_6");
    EXPECT_FALSE(game.visible("gqPawn/3/reward"));
    EXPECT_EQ(game.text("gqPawn/4/lock"), "12/15");
    EXPECT_FALSE(game.visible("gqPawn/4/num"));
    EXPECT_FALSE(game.visible("gqPawn/5/num"));
    tapLevel(5);
    EXPECT_EQ(map().m_curSelectIdx, 4);
    EXPECT_FALSE(game.visible("levelPanel"));
}

TEST_F(World, AJumpOpensOneLevelWhateverIsTappedMeanwhile) {
    prepare(4);
    profile().m_equipCloth = 3;
    arrive();
    EXPECT_EQ(map().m_role->rig().skin(), "3");
    // Positions are noted before the first tap, and the taps go to points, since a tap by path
    // throws when its target is covered or input is locked.
    const Vec2 from = map().levelButton(4).worldPosition(), to = map().levelButton(1).worldPosition();
    const Vec2 shop = game.node("hud/shop").worldPosition();
    game.tap(to);
    game.wait(0.3);
    EXPECT_NEAR(map().m_role->worldPosition().x, from.x, 0.1);
    game.wait(0.3);
    EXPECT_NEAR(map().m_role->worldPosition().x, to.x, 0.1);
    // Both points are tapped over and over until the panel shows, to try to divert the jump; 100
    // rounds are the limit.
    for (int tries = 0; !game.visible("levelPanel"); ++tries) {
        ASSERT_LT(tries, 100);
        for (const Vec2 point : {from, shop}) game.tap(point);
    }
    game.wait(2);
    EXPECT_EQ(game.text("levelPanel/title"), "Level 2");
    EXPECT_TRUE(game.canTap("levelPanel/start"));
    EXPECT_EQ(map().m_curSelectIdx, 1);
}

// An opened level shows as an active mask and uses up the hint. When something else comes first
// the hint stays for a later arrival, and a next level of 80 is dropped without opening anything,
// as the indices end at 79.
TEST_F(World, ArrivalFollowsTheHintOfTheNextLevelUnlessSomethingComesFirst) {
    struct Case {
        const char* what;
        int highest, next;
        bool lessonDone;
        int stars;
        bool opens, hintKept;
    };
    const Case cases[] = {{"plain", 5, 4, true, 10, true, false},
                          {"the quiet level", 7, 7, true, 10, false, true},
                          {"before the upgrade lesson", 4, 3, false, 10, false, true},
                          {"after it", 4, 3, true, 10, true, false},
                          {"a restaurant to open", 10, 10, true, 27, false, true},
                          {"past the last level", 10, 80, true, 10, false, false}};
    prepare(10);
    for (const Case& each : cases) {
        profile().m_curGqNuM = each.highest;
        profile().m_teachStep[techtype_shengji].isFinsh = each.lessonDone;
        profile().m_cantingLockStar[1] = each.stars;
        app().m_isShowNext = true;
        app().m_nextId = each.next;
        arrive();
        EXPECT_EQ(map().mask->active(), each.opens) << each.what;
        EXPECT_EQ(app().m_isShowNext, each.hintKept) << each.what;
    }
}

TEST_F(World, TheSignInOpensOnceADayButNotAroundANewRestaurant) {
    prepare(45);
    // Highest level 7 is too early and 8 is enough. After that, 27 or 28 stars in the one count
    // and 55 or 56 in the other keep the sign-in shut, while 29 and 57 let it open.
    const std::tuple<int, int, int, bool> cases[] = {{7, 29, 50, false},  {8, 29, 50, true},   {45, 27, 50, false},
                                                     {45, 28, 50, false}, {45, 29, 55, false}, {45, 29, 56, false},
                                                     {45, 29, 57, true}};
    for (const auto& [highest, parlourStars, steakStars, opens] : cases) {
        profile().m_curGqNuM = highest;
        profile().m_cantingLockStar[1] = parlourStars;
        profile().m_cantingLockStar[2] = steakStars;
        profile().lisShowQiandao = false;
        arrive();
        game.wait(1);
        EXPECT_EQ(game.canTap("hud/upgrade"), !opens) << highest << " " << parlourStars << " " << steakStars;
    }
    // lisShowQiandao is not reset this time, so the sign-in opened by the last case must not open
    // again.
    arrive();
    EXPECT_TRUE(game.canTap("hud/upgrade"));
}

TEST_F(World, TheFountainAndTheTreeAnswerTaps) {
    prepare(0);
    arrive();
    game.wait(2);
    tapSight("pool");
    EXPECT_FALSE(sight("pool/water").rig().enabled());
    tapSight("pool");
    EXPECT_TRUE(sight("pool/water").rig().enabled());
    // Must hold before the tap, or the last check would pass even if the tap did nothing.
    ASSERT_TRUE(sight("tree/crown").rig().finished());
    tapSight("tree");
    EXPECT_FALSE(sight("tree/crown").rig().finished());
}
