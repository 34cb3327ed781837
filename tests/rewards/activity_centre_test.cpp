/*
 * Plays the prize wheel, the online rewards and the event goals, and compares what the player is
 * paid with what the screens show. The first two tests check the wheel's draw on its own, without
 * a game. The others share a fixture in which spin() brings up a prize, underPointer() reads it
 * off the wheel and gained() tells what was paid since it was last asked. That last point makes
 * the order of calls matter, because each gained() starts a new count.
 */
#include "rewards/activity_centre.hpp"

#include <cmath>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "rewards_test.hpp"

using testing::Contains;

TEST(WheelOdds, MatchTheTable) {
    constexpr int draws = 200'000;
    constexpr double percent[] = {2, 18, 27, 6, 8, 4, 23, 12};
    Random random(7);
    std::array<int, 8> hits{};
    for (int i = 0; i < draws; ++i) {
        const WheelStop stop = drawWheelStop(random);
        ++hits.at(stop.sector);
        // Sectors are 45 degrees wide, so a stop within 20 degrees of the middle keeps at least
        // 2.5 from either edge. Sector 3 spans 135 to 180 and may stop from 137.5 to 177.5.
        ASSERT_NEAR(stop.angle, 45 * stop.sector + 22.5, 20);
    }
    // With 200,000 draws the largest share, 27 percent, has a standard deviation of about 0.1
    // points, so 0.35 leaves room for chance. The fixed seed makes the result repeatable.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(100.0 * hits[i] / draws, percent[i], 0.35) << "sector " << i;
}

TEST(WheelOdds, ABoundaryBelongsToTheLowerSector) {
    // The upper bounds are the running sums of the percentages: 2, 20, 47, 53, 61, 65, 88 and 100.
    // A draw of 88 therefore still belongs to sector 6, and 2.01 is already in sector 1.
    for (auto [draw, sector] : {std::pair{0.f, 0}, {2.f, 0}, {2.01f, 1}, {88.f, 6}, {100.f, 7}}) {
        EXPECT_EQ(sectorOfDraw(draw), sector) << draw;
    }
}

class Activities : public RewardsTest {
protected:
    void spin() {
        watchVideo("wheel/spin");
        game.untilVisible("prizeTip/btn_get");
    }

    /// Reads the prize that is drawn nearest to the pointer.
    Goods underPointer() {
        // World positions include the wheel's rotation, so the nearest prize is the one that the
        // player sees at the pointer.
        const Vec3 pointer = game.node("wheel/pointer").worldPosition();
        const auto distance = [&](Node* prize) {
            const Vec3 offset = prize->worldPosition() - pointer;
            return std::hypot(offset.x, offset.y);
        };
        const Node& prize = *std::ranges::min(game.nodes("wheel/bg/prize"), {}, distance);
        // The kind is found by comparing icons. A kind added to the wheel has to be added here
        // too, because callers read begin() of the result.
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 9, 10}) {
            if (qzt::Globle::getIconPathByItemType(kind) != prize.child("icon").image().spriteName()) continue;
            return {{kind, std::stoi(prize.child("num").label().text())}};
        }
        return {};
    }

    void confirmReward() {
        game.tapWhenReady("reward/ok");
        game.untilGone("reward/ok");
    }
};

TEST_F(Activities, EverySpinOfEightDaysPaysThePrizeUnderThePointer) {
    startOnMap();
    for (int day = 0; day < 8; ++day) {
        game.tapWhenReady("hud/wheel");
        int spins = 0;
        // The waits shown after each of the day's five spins. The skip of 300 seconds at the end
        // of the loop covers the longest.
        for (const char* coolDown : {"01 : 00", "02 : 00", "03 : 00", "05 : 00", "05 : 00"}) {
            SCOPED_TRACE(testing::Message() << "day " << day << ", spin " << spins);
            game.wait(1.5);
            EXPECT_EQ(game.text("wheel/progress"), "Finish with surprise( " + std::to_string(spins) + "/4)");
            spin();
            const Goods prize = underPointer();
            // Only the fifth spin of a day may give DAOJU_RMB. The increment happens inside this
            // check, so the text check above still sees the old count.
            EXPECT_EQ(prize.contains(DAOJU_RMB), ++spins == 5);
            const std::map<int, std::string> names{{0, "Magic Pan"}, {1, "Heat Control"}, {2, "Double Price"},
                                                   {3, "Cake"},      {4, "Pudding"},      {5, "More Customers"},
                                                   {6, "More Time"}, {9, "Coins"},        {10, "Diamonds"}};
            EXPECT_EQ(game.text("prizeTip/name"), names.at(prize.begin()->first));

            game.tapWhenReady("prizeTip/btn_get");
            game.step();
            EXPECT_EQ(gained(), prize);
            EXPECT_EQ(game.text("wheel/cover/time"), coolDown);
            // Odd days double the prize by video, which must pay the same amount once more; even
            // days close the popup instead.
            if (day % 2) {
                watchVideo("prizeTip/btn_double");
                EXPECT_EQ(gained(), prize);
                game.untilGone("prizeTip");
            } else {
                closeScreen("prizeTip");
            }
            EXPECT_FALSE(game.canTap("wheel/spin"));
            game.skip(300);
        }
        EXPECT_EQ(profile().m_choujiangNum, 5);

        // A minute later it is still the same day, so the used-up spins must survive the return.
        comeBackAfter(60);
        game.tapWhenReady("hud/wheel");
        game.wait(1);
        EXPECT_EQ(game.text("wheel/progress"), "The rotate num have used.");
        EXPECT_FALSE(game.node("wheel/spin").get<Button>().interactable);
        comeBackAfter(DateTime::secondsPerDay);
        EXPECT_EQ(gained(), nothing);
    }
}

TEST_F(Activities, ASpinIsCountedOnceAndPaysTwiceAtMostInAnyOrder) {
    startOnMap();
    game.tapWhenReady("hud/wheel");
    // Here c claims the prize and v watches the video for the double. Each is done twice, so a
    // step that paid again would raise the total above twice the prize.
    for (const std::string order : {"ccvv", "vvcc", "vcvc"}) {
        SCOPED_TRACE(order);
        const int spins = profile().m_choujiangNum;
        spin();
        Goods twice = underPointer();
        // Claim and double together pay two shares: a prize of 100 becomes 200.
        twice.begin()->second *= 2;
        // The popup never shows both buttons, so the other orders are those of videos that answer late.
        activeViewManager& centre = game.node("activities").get<activeViewManager>();
        for (char step : order) {
            if (step == 'c') {
                centre.getRewardByoNE();
            } else {
                centre.watchGetDouble();
                game.watchAdvert();
            }
        }
        game.untilGone("prizeTip");
        EXPECT_EQ(gained(), twice);
        EXPECT_EQ(profile().m_choujiangNum, spins + 1);
        // Five spins are left at the start of a day. In the third round two were made before, so 4
        // - 2 leaves 2.
        EXPECT_EQ(profile().m_RotateNum, 4 - spins);
        game.skip(300);
    }
}

TEST_F(Activities, HammeredPrizeButtonsPayASpinTwiceAtMost) {
    startOnMap();
    game.tapWhenReady("hud/wheel");
    for (bool firstVideoFails : {false, true}) {
        SCOPED_TRACE(firstVideoFails ? "the first double fails" : "every video plays");
        const int spins = profile().m_choujiangNum;
        spin();
        Goods twice = underPointer();
        twice.begin()->second *= 2;
        // The claim and the double share a place, so the later taps of a burst land on the double.
        if (firstVideoFails) game.setAdverts(platform::AdvertBehaviour::failWhileShown);
        hammer("prizeTip/btn_get", 6);
        game.wait(3);
        // Videos play again from here, so a double that failed in the first burst can still be had
        // in the second.
        game.setAdverts(platform::AdvertBehaviour::play);
        if (game.visible("prizeTip/btn_double")) hammer("prizeTip/btn_double", 6);
        game.wait(3);
        if (game.visible("prizeTip")) hammer("prizeTip/close", 3);
        game.untilGone("prizeTip");
        EXPECT_EQ(gained(), twice);
        EXPECT_EQ(profile().m_choujiangNum, spins + 1);
        EXPECT_EQ(profile().m_RotateNum, 4 - spins);
        game.skip(300);
    }
}

TEST_F(Activities, FailedVideosNeitherSpinNorDoubleAndATurningWheelStaysOpen) {
    startOnMap();
    game.tapWhenReady("hud/wheel");
    expectRefusalWhenVideoFails("wheel/spin", "fetch ads failed");
    EXPECT_EQ(profile().m_RotateNum, 5);

    watchVideo("wheel/spin");
    // Closing while the wheel turns must not lose the prize, so its button still has to appear.
    game.tap("wheel/close");
    game.tapWhenReady("prizeTip/btn_get");
    EXPECT_NE(gained(), nothing);
    expectRefusalWhenVideoFails("prizeTip/btn_double", "fetch ads failed");
    EXPECT_THAT(game.analyticsNames(), testing::IsSupersetOf({"watch_zhuanpan_xuanzhuan", "watch_zhuanpan_double"}));
}

TEST_F(Activities, DiamondsRainOnlyWhenTheLastSpinComesUp) {
    startOnMap();
    // With two spins left, the one made below leaves just the last, which is what starts the rain.
    profile().m_RotateNum = 2;
    // Fallen diamonds stay in the parent as inactive children, so only the active ones count as
    // falling.
    const auto falling = [&] { return std::ranges::count_if(game.node("eftParent").children(), &Node::active); };
    game.tapWhenReady("hud/wheel");
    spin();
    game.tapWhenReady("prizeTip/btn_get");
    closeScreen("prizeTip");
    game.wait(30);
    EXPECT_GT(falling(), 10);
    EXPECT_LT(game.node("eftParent").childCount(), 120) << "diamonds that have fallen are used again";

    closeScreen("activities");
    game.wait(0.6);
    EXPECT_EQ(falling(), 0);

    game.tapWhenReady("hud/wheel");
    game.wait(3);
    // On reopening, the diamond wheel is there from the start, and the rain is not repeated.
    EXPECT_TRUE(game.visible("bg/AllDiamond"));
    EXPECT_FALSE(game.visible("bg/Normal"));
    EXPECT_EQ(falling(), 0);
}

TEST_F(Activities, OnlineRewardsComeEveryFiveMinutesFiveTimesADay) {
    startOnMap();
    game.tapWhenReady("hud/online");
    int taken = 0;
    for (const Goods& reward : {Goods{{DAOJU_RMB, 10}}, {{0, 1}}, {{1, 1}}, {{4, 1}}, {{5, 1}}}) {
        // 290 seconds is just too early, and the 11 that follow take the wait to 301, past the
        // five minutes.
        game.wait(290);
        EXPECT_FALSE(game.canTap("online/claim"));
        game.wait(11);
        expectRefusalWhenVideoFails("online/claim", "fetch ads failed");
        watchVideo("online/claim");
        EXPECT_EQ(gained(), reward);
        EXPECT_EQ(std::ssize(game.nodes("online/taken")), ++taken);
        if (taken < 5) {
            EXPECT_EQ(game.text("online/cover/time"), "05 : 00");
        }
        confirmReward();
    }
    EXPECT_FALSE(game.visible("online/claim"));

    for (int day = 2; day <= 8; ++day) {
        comeBackAfter(DateTime::secondsPerDay);
        game.tapWhenReady("hud/online");
        game.wait(301);
        watchVideo("online/claim");
        // The player leaves without confirming the popup. The reward must have been paid once by
        // then, and the claim must not be open again on return.
        comeBackAfter(60);
        game.tapWhenReady("hud/online");
        game.wait(1);
        EXPECT_FALSE(game.canTap("online/claim"));
        EXPECT_EQ(gained(), (Goods{{DAOJU_RMB, 10}})) << "day " << day;
    }
}

TEST_F(Activities, EventGoalsPayOnceInAnyOrder) {
    startOnMap();
    // One point short of what goal1 needs, so tapping it only shows its tip, and a second tap
    // hides the tip.
    profile().m_newAtciveVal = 299;
    // After 50 hours the screen shows 22 left, as the event lasts 72.
    game.skip(50 * 3600);
    game.tapWhenReady("hud/event");
    game.tapWhenReady("event/goal1");
    EXPECT_EQ(game.text("event/timeLeft"), "0Day22Hours");
    EXPECT_TRUE(game.visible("event/tip1"));
    game.tap("event/goal1");
    EXPECT_FALSE(game.visible("event/tip1"));
    EXPECT_EQ(gained(), nothing);

    profile().m_newAtciveVal = 450;
    for (auto [goal, diamonds] : {std::pair{"goal1", 100}, {"goal2", 200}, {"goal0", 50}}) {
        comeBackAfter(60);
        game.tapWhenReady("hud/event");
        game.tapWhenReady(goal);
        confirmReward();
        // Tapped again before gained() is read, so a second payment would show as 200 instead of
        // 100 for goal1.
        game.tapWhenReady(goal);
        EXPECT_EQ(gained(), (Goods{{DAOJU_RMB, diamonds}}));
        EXPECT_TRUE(game.visible(std::string(goal) + "/taken"));
        EXPECT_THAT(game.analyticsNames(), Contains("newReward_newActive_" + std::to_string(diamonds)));
    }
}
