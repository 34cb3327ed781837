/*
 * Plays short stages and checks how guests arrive, walk, wait, get their dishes and leave. A test
 * hands play a list of guests, lets frames run until they are seated, serves or taps, and then
 * compares the level's counters, the guests' timers and the nodes on screen. Two helpers watch the
 * walking frame by frame and carry the depth order of overlapping guests from one frame to the
 * next. Changes to the tables come between prepare and play.
 */
#include <map>

#include "engine/rig.hpp"
#include "level/order_bubble.hpp"
#include "stage_test.hpp"

using testing::ElementsAre;

namespace {

class Customers : public StageTest {};

TEST_F(Customers, ComeInTableOrderThroughAlternateDoorsUntilTheLimitIsUsed) {
    play({.limitAmount = 5,
          .guests = {{.patience = 9}, {.patience = 10, .kind = SPECIALCUSTOMER_JITA}, {.patience = 11}}});
    std::vector<std::string> names;
    std::vector<int> patience, seats, directions;
    // The level's timer reads 0 in the frame where a guest has just come, so each is noted once.
    // The count keeps back() off an empty list before the first guest.
    game.untilTrue(
        [&] {
            if (level().timer == 0 && level().m_curCustomerCount > 0) {
                const roleLogic& newcomer = *level().m_curCustomer.back();
                names.push_back(newcomer.node().name);
                patience.push_back(newcomer.m_curData->m_time);
                seats.push_back(newcomer.m_timerGm->seat);
                directions.push_back(newcomer.m_lookType);
            }
            return level().m_isGameOver;
        },
        60);
    // The three entries are used in turn, so the fourth guest has the 9 s of the first again and
    // the fifth is another guitarist, in the seat that the first has left.
    EXPECT_THAT(names, ElementsAre("guest1", "guitarist", "guest2", "guest3", "guitarist"));
    EXPECT_THAT(patience, ElementsAre(9, 10, 11, 9, 10));
    EXPECT_THAT(seats, ElementsAre(0, 1, 2, 3, 0));
    EXPECT_THAT(directions, ElementsAre(LOOKTYPE_LEFT, LOOKTYPE_RIGHT, LOOKTYPE_LEFT, LOOKTYPE_RIGHT, LOOKTYPE_LEFT));
    EXPECT_EQ(game.text("limit/num"), "No More");
}

/// Those with some of their body on screen. Off it, at a door, one may wait on another's heels.
std::vector<const roleLogic*> guestsInSight() {
    // Half the canvas in the units of the scene, plus half a body: a guest centred a little beyond
    // the border still shows.
    const float edge = canvasSize.x / 2 * engine().scene().canvasScale + roleLogic::bodyWidth / 2;
    std::vector<const roleLogic*> guests;
    for (const Node* node : engine().scene().root->children()) {
        const auto* guest = node->active() ? node->tryGet<roleLogic>() : nullptr;
        if (guest && std::abs(node->position().x) < edge) guests.push_back(guest);
    }
    return guests;
}

// A leaving guest counts as walking once isReadyLeave is set. Until then an overlap with a
// passer-by is allowed, if their depths differ.
bool walking(const roleLogic& guest) {
    return guest.m_curState == CUSTOMERSTATE_GO || (guest.m_curState == CUSTOMERSTATE_LEAVE && guest.isReadyLeave);
}

/// Plays the stage to its end, and fails at the first frame where two guests in sight overlap at one depth, two who
/// walk the same way overlap, or two who overlap change places in depth.
void untilTheEndWithNobodyWalkingThroughAnother(Driver& game, double limit) {
    std::map<std::pair<const roleLogic*, const roleLogic*>, bool> inFront;
    game.untilTrue(
        [&] {
            const auto guests = guestsInSight();
            std::map<std::pair<const roleLogic*, const roleLogic*>, bool> overlapping;
            for (const roleLogic* one : guests) {
                for (const roleLogic* other : guests) {
                    const Vec3 a = one->node().position(), b = other->node().position();
                    // Comparing addresses skips a guest paired with herself and the mirrored pair,
                    // so a pair is judged once per frame and under the same key. The 0.01 forgives
                    // rounding between two who are exactly a body apart.
                    if (one >= other || std::abs(a.x - b.x) >= roleLogic::bodyWidth - 0.01f) continue;
                    SCOPED_TRACE(one->node().name + " and " + other->node().name);
                    EXPECT_NE(a.z, b.z);
                    EXPECT_FALSE(walking(*one) && walking(*other) && one->m_lookType == other->m_lookType);
                    const auto pair = std::pair(one, other);
                    overlapping[pair] = a.z < b.z;
                    if (inFront.contains(pair)) {
                        EXPECT_EQ(inFront.at(pair), a.z < b.z);
                    }
                }
            }
            // Replacing the map, not adding to it, drops pairs that have parted; they may meet
            // again later with the other one in front.
            inFront = std::move(overlapping);
            // Stopping at a failure keeps one bad overlap from being reported again in later
            // frames.
            return canting::instance->m_isGameOver || testing::Test::HasFailure();
        },
        limit, "the end of the stage");
    EXPECT_TRUE(canting::instance->m_isGameOver);
}

// Guests who come on one another's heels and storm out at once, through both doors and all four seats.
TEST_F(Customers, NeverWalkThroughEachOther) {
    std::vector<Guest> crowd(12, Guest{.patience = 2, .gap = 0});
    play({.limitAmount = 12, .guests = crowd});
    untilTheEndWithNobodyWalkingThroughAnother(game, 90);
}

// A guest reaches a seat that faces the other way from her walk, while one who walks that other way is less than a
// body from her. She must neither hold him up for good nor be held up by him when she leaves: a stage limited by
// guests ends whatever the gaps between them.
TEST_F(Customers, CrossAtASeatWithAGapOfNothing) {
    // Just the second guest's patience varies, which shifts her departure by a second against the
    // arrivals of the others.
    for (const int patience : {2, 3}) {
        SCOPED_TRACE(patience);
        play({.limitAmount = 5,
              .guests = {{.gap = 3}, {.patience = patience, .gap = 3}, {.gap = 3}, {.gap = 3}, {.gap = 0}}});
        untilTheEndWithNobodyWalkingThroughAnother(game, 200);
    }
}

TEST_F(Customers, ASecondApartNeverOverrunTheLimitAtAnyFrameRate) {
    play({.limitAmount = 2});
    // The engine is stepped directly to choose the frame length. A second is no multiple of 0.07
    // s: 14 frames make 0.98 s and 15 make 1.05 s.
    for (int frame = 0; frame < 100; ++frame) engine().frame(0.07f);
    EXPECT_EQ(level().m_curCustomerCount, 2);
}

TEST_F(Customers, TheEarliestWhoOrderedADishGetsIt) {
    play({.limitAmount = 3, .guests = {{.order = {sundae}}, {.order = {sundae, cone, cone}}, {.patience = 8}}});
    untilSeated(3);
    roleLogic& second = *level().m_curCustomer[1];
    // Without an argument serve hands over a cone. Both go to the second guest, although the third
    // wants one too and came with a patience of just 8 s.
    serve();
    serve();
    game.wait(0.5);
    EXPECT_THAT(second.m_needFood, ElementsAre(sundae));
    EXPECT_FALSE(game.visible("posTwo/dish0/sucess"));
    EXPECT_TRUE(game.visible("posTwo/dish1/sucess"));
    EXPECT_TRUE(game.visible("posTwo/dish2/sucess"));
    game.wait(1.2);
    EXPECT_EQ(game.nodes("posTwo/holder").size(), 1u);
}

TEST_F(Customers, ASecondTapOnAFlyingDishSellsNothing) {
    // Two taps on a sundae that nobody wants would break this stop rule, so a stage that still
    // runs shows that the second tap did not throw the dish away. The second sundae in the order
    // would catch a double sale.
    play({.stop = GQLIMIT_DIULAJI, .guests = {{.order = {sundae, sundae}}}});
    roleLogic& customer = untilSeated();
    Node& dish = makeSundae();
    game.tap(dish);
    game.tap(dish.canvasRect().center());
    game.wait(1);
    EXPECT_THAT(customer.m_needFood, ElementsAre(sundae));
    EXPECT_EQ(level().m_curMoney, sundaePrice);
    EXPECT_FALSE(level().m_isGameOver);
}

TEST_F(Customers, PatienceStartsWithEveryBonusButIsToppedUpOnlyToFull) {
    prepare();
    data().chengjianData.at(1).m_addTime[0] = 5;
    data().clothData.at(0).waitTime = 3;
    play({.guests = {{.order = {cone, cone, cone}, .patience = 20}}});
    roleLogic& customer = untilSeated();
    // 20 s of the guest's own, 5 from the restaurant and 3 from the costume.
    EXPECT_FLOAT_EQ(customer.timer, 28);
    serve();
    game.wait(0.6);
    // The cone's 4 s cannot lift the patience above 25, the sum without the costume's 3, and about
    // a tenth has run off since.
    EXPECT_NEAR(customer.timer, 24.9, 0.05);
    game.untilTrue([&] { return customer.timer < 10; });
    serve();
    game.wait(1);
    // Below 10 there is room for all 4 s: about 14, less the second waited.
    EXPECT_NEAR(customer.timer, 13, 0.1);
}

TEST_F(Customers, TheCakeHelpsTheNeediestAndThePuddingEverybody) {
    play({.limitAmount = 2, .guests = {{.patience = 30}, {.patience = 20}}});
    profile().m_daojuNum[DAOJU_HUIFUYIGE] = profile().m_daojuNum[DAOJU_QUANBUHUIFU] = 2;
    game.tap("cake");
    game.tap("pudding");
    EXPECT_EQ(game.text("cake"), "2");
    EXPECT_EQ(game.text("pudding"), "2");

    roleLogic &second = untilSeated(2), &first = *level().m_curCustomer[0];
    // Ten seconds leave the second guest about 10 of 20 and the first under 20 of 30, so the
    // second is the neediest by seconds and by share.
    game.wait(10);
    game.tap("cake");
    EXPECT_NEAR(second.timer, 20, 0.1);
    EXPECT_LT(first.timer, 20);
    EXPECT_TRUE(game.visible("posTwo/xin"));
    game.wait(2);
    game.tap("pudding");
    EXPECT_NEAR(first.timer, 30, 0.1);
    EXPECT_NEAR(second.timer, 20, 0.1);
    EXPECT_EQ(game.text("cake"), "1");
    EXPECT_EQ(game.text("pudding"), "1");
    EXPECT_EQ(progressOf(ACHNOCANTING_USEDJ_1), 1);
    EXPECT_EQ(progressOf(ACHNOCANTING_USEDJ_2), 2);
}

TEST_F(Customers, OneWhoStormsOutPaysOnceAndLeavesTheNextOnesBubbleAlone) {
    // The last dish comes too late, so the walk out is interrupted by the payment while the seat is taken again.
    play({.goal = GQTARGET_COIN,
          .amount = 999,
          .limitAmount = 2,
          .guests = {{.patience = 5}, {.order = {cone, cone}, .gap = 99}}});
    const Ref<roleLogic> first = untilSeated();
    game.untilTrue([&] { return first->timer < 0.2f; });
    serve();
    game.untilTrue([] { return level().m_curCustomerCount == 0; });
    level().createPos[0]->setX(-100);
    // 100 is past the gap of 99, so the second guest comes without a long wait.
    level().timer = 100;
    untilSeated();
    game.wait(6);
    EXPECT_EQ(level().m_curTargetNum, conePrice);
    EXPECT_EQ(game.nodes("posOne/wait/holder").size(), 2u);
    EXPECT_EQ(first->m_skele->clip(), "move");
}

TEST_F(Customers, AnybodyStillOnTheWayAtClosingTimeWalksOn) {
    for (const int lateDoor : {0, 1}) {
        SCOPED_TRACE(lateDoor);
        // Coming after 7 s of a 10 s stage, through a door moved to x = -800 or 700, the guest is
        // still walking when the time is up. The booster then reopens the stage, but she neither
        // takes the seat nor counts as a customer.
        play({.limit = GQCONDITION_TIME, .limitAmount = 10, .guests = {{.gap = 7}}});
        level().m_curCreatePos = lateDoor;
        level().createPos[lateDoor]->setX(lateDoor ? 700 : -800);
        profile().m_daojuNum[DAOJU_ADDTIME] = 1;
        game.tapWhenReady("revive/use");
        game.wait(1);
        EXPECT_FALSE(game.visible("posOne"));
        EXPECT_EQ(profile().m_cantingCustomer.at(1), 0);
    }
}

TEST_F(Customers, TheScientistAndThePhotographerExtendTheirOwnKindOfLimit) {
    const struct {
        specialCustomer kind;
        gqLimit limit;
        float gain;
    } cases[] = {
        {SPECIALCUSTOMER_KEXUEJIA, GQCONDITION_TIME, 10},
        {SPECIALCUSTOMER_KEXUEJIA, GQCONDITION_NUM, 0},
        {SPECIALCUSTOMER_SHEYINGSHI, GQCONDITION_NUM, 1},
        {SPECIALCUSTOMER_SHEYINGSHI, GQCONDITION_TIME, 0},
    };
    for (const auto& [kind, limit, gain] : cases) {
        play({.limit = limit, .limitAmount = 40, .guests = {{.kind = kind}, {.gap = 99}}});
        untilSeated();
        serve();
        // Read right after the serve, before the gift arrives. The scientist in a timed stage
        // leaves before + 10 - 6, as the clock loses six seconds meanwhile. The gap of 99 keeps a
        // next guest from using up a limit counted in guests.
        const float before = level().m_gqLimitNum;
        game.wait(6);
        EXPECT_NEAR(level().m_gqLimitNum, before + gain - (limit == GQCONDITION_TIME ? 6 : 0), 0.05)
            << kind << " " << limit;
    }
    EXPECT_EQ(progressOf(ACHNOCANTING_KEXUEJIA), 2);
    EXPECT_EQ(progressOf(ACHNOCANTING_SHEYINGSHI), 2);
}

TEST_F(Customers, TheGuitaristCheersUpThoseWhoWait) {
    play({.limitAmount = 2, .guests = {{.order = {sundae}}, {.kind = SPECIALCUSTOMER_JITA}}});
    untilSeated(2);
    roleLogic& listener = *level().m_curCustomer[0];
    // The wait makes room below full patience, so that a cap would not hide the 5 s gained. The
    // cone then goes to the guitarist, as the listener wants a sundae.
    game.wait(5);
    serve();
    const float before = listener.timer;
    game.wait(4);
    EXPECT_NEAR(listener.timer, before - 4 + 5, 0.05);
    EXPECT_TRUE(game.visible("posOne/xin"));
}

TEST_F(Customers, TheOldManSleepsOverHisOrderAndRemembersWhatHeHasHad) {
    play({.guests = {{.order = {cone, cone}, .kind = SPECIALCUSTOMER_LAOREN}}});
    roleLogic& oldMan = untilSeated();
    game.wait(4.9);
    EXPECT_FALSE(game.visible("wenhao"));
    game.wait(3);
    EXPECT_EQ(game.nodes("wenhao").size(), 2u);
    EXPECT_EQ(oldMan.m_skele->clip(), "sleep2");
    // A cone served in his sleep counts: the next one ticks dish1, which would stay bare had the
    // first been forgotten.
    serve();
    game.wait(3.3);
    EXPECT_FALSE(game.visible("wenhao"));
    EXPECT_EQ(oldMan.m_skele->clip(), "standby1");
    serve();
    game.wait(0.5);
    EXPECT_TRUE(game.visible("dish1/sucess"));
}

}  // namespace
