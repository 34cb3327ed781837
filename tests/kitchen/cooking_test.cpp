/*
 * Follows food from the heat to the plate, the customer or the bin, and checks times, money, daily
 * tasks and the rules that end a stage. The Cooking tests run once for each entry of bases, and
 * the SecondTap tests once for each entry of orders. A test first changes the tables or the
 * profile, then opens a stage and plays it by taps through the helpers of KitchenTest. Times are
 * game time, compared within fewFrames.
 */
#include "engine/ui/image.hpp"
#include "framework/data/game_data.hpp"
#include "kitchen/upgrades.hpp"
#include "kitchen_test.hpp"
#include "level/level_view.hpp"

namespace {

struct Base {
    const char* name;
    int level;
    shicaiType food;
    DeviceType cooker;
    // Cooking time expected with DAOJU_KUAISHU, whatever the cooker's own time is.
    double fastSeconds;
    // Tasks that burning and discarding this food should each advance by one.
    dailyTarget burnTask, discardTask;
};

class Cooking : public KitchenTest, public testing::WithParamInterface<Base> {
protected:
    // Can be read this early because GoogleTest sets the parameter before it constructs the
    // fixture.
    const Base& base = GetParam();

    double secondsToReach(const zhushi& food, FoodState state) {
        // Relies on the order of the states: with >= a state that has already been passed still
        // ends the wait.
        return secondsUntil([&] { return food.m_curFoodState >= state; });
    }
};

TEST_P(Cooking, TakesTheAppliancesTimeLessTheCostumesAndThenBurns) {
    // Changed before the stage opens; one second is then expected to come off the cooker's own
    // time.
    GameData::instance->clothData.at(profile().m_equipCloth).deleTime = 1;
    open({.level = base.level, .upgrades = 2});
    const zhushi& food = startCooking(base.food);
    EXPECT_NEAR(secondsToReach(food, FOOD_STATE_SHU), kitchen::workSeconds(base.cooker) - 1, fewFrames);
    // The call above returned when the food was done, so this one measures only the time from done
    // to FODD_STATE_KUAIHU.
    EXPECT_NEAR(secondsToReach(food, FODD_STATE_KUAIHU), food.m_timeHu[1], fewFrames);
}

TEST_P(Cooking, IsQuickAndNeverBurnsWithTheBoosters) {
    open({.level = base.level, .boosters = {DAOJU_KUAISHU, DAOJU_BUHU}});
    const zhushi& food = startCooking(base.food);
    EXPECT_NEAR(secondsToReach(food, FOOD_STATE_SHU), base.fastSeconds, fewFrames);
    game.wait(20);
    // Compared for equality, since any later state would mean that the food went on towards
    // burning.
    EXPECT_EQ(food.m_curFoodState, FOOD_STATE_SHU);
    EXPECT_FALSE(food.node().child("timer").shown());
}

TEST_P(Cooking, BurntFoodCountsOnceAndBlocksItsSlotUntilADoubleTap) {
    open({.level = base.level});
    profile().dailyTask = {{0, {base.burnTask}}, {1, {base.discardTask}}};
    // Held as a Ref because the food is destroyed during the test, and the Ref turning empty is
    // how that is noticed.
    const Ref<zhushi> food = startCooking(base.food);
    game.tap(food->node());
    EXPECT_FALSE(food->isGive) << "raw food cannot be plated";
    waitForState(*food, FOOD_STATE_HU);
    game.tap(food->node());
    // One tap and a second's wait throw nothing away; only the double tap below does.
    game.wait(1);
    EXPECT_TRUE(stage().isShaoJiao);
    EXPECT_TRUE(game.visible("tx_2"));
    EXPECT_FALSE(stage().isDiuQi);

    doubleTap(food->node());
    // A third tap at the same place, while the food is on its way out, must not count as another
    // discard: both targets are expected to be 1.
    game.tap(food->node().canvasRect().center());
    game.untilTrue([&] { return !food; }, 1);
    EXPECT_TRUE(stage().isDiuQi);
    EXPECT_FALSE(game.visible("tx_2"));
    for (const int slot : {0, 1}) EXPECT_EQ(profile().dailyTask.at(slot).target, 1);
    // Cooking and plating the same food again proves that the burnt one no longer holds its place.
    EXPECT_TRUE(plate(base.food).isGive);
}

TEST_P(Cooking, BurningEndsAStageThatForbidsIt) {
    open({.level = base.level, .stop = GQLIMIT_SHAOJIAO});
    const zhushi& food = startCooking(base.food);
    waitForState(food, FOOD_STATE_SHU);
    EXPECT_FALSE(stage().m_isGameOver);
    // The stage ends as soon as this state is reached, without waiting for FOOD_STATE_HU.
    waitForState(food, FODD_STATE_KUAIHU);
    EXPECT_TRUE(stage().m_isGameOver);
}

TEST_P(Cooking, BurningOnceTheTimeIsUpEndsNothingAndTheReviveIsStillOffered) {
    open({.level = base.level, .stop = GQLIMIT_SHAOJIAO});
    const zhushi& food = startCooking(base.food);
    waitForState(food, FOOD_STATE_SHU);
    // Stops one second short of spoiling. With 0.05 seconds left on the clock, time runs out about
    // 0.95 seconds before the food does.
    game.untilTrue([&] { return food.timer >= food.time_hu - 1; });
    stage().m_gqLimitNum = 0.05f;  // the clock runs out a second before the food spoils
    waitForState(food, FODD_STATE_KUAIHU);
    EXPECT_FALSE(stage().m_isGameOver);
    game.untilTrue([] { return stage().m_cantingView->isShowFu; });
    // The window that opens must not blame the burning rule, because the stage was lost to the
    // clock.
    EXPECT_FALSE(game.visible("stopRule"));
}

const Base bases[]{
    {"steak", steakLevel, FOODTYPE_NIUPAI, DEVICE_KAOROUJIA, 1.2, DAILYTARGET_SHAOJIAO10, DAILYTARGET_TWO_DIUQI},
    {"pasta", steakLevel, FOODTYPE_YIMIAN, DEVICE_MIANGUO, 1.2, DAILYTARGET_TWO_SHAOJIAO10, DAILYTARGET_DIUQI10},
    {"lobster", seafoodLevel, FOODTYPE_LONGXIA, DEVICE_ZHUGUO3, 1, DAILYTARGET_THR_SHAOJIAO10, DAILYTARGET_THR_DIUQI},
};
// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Bases, Cooking, testing::ValuesIn(bases), [](const auto& test) { return test.param.name; });

using Costumes = KitchenTest;

TEST_F(Costumes, EachCutsTheCookingTimeByItsOwnSeconds) {
    for (const auto& [id, costume] : tables().clothData) {
        SCOPED_TRACE(id);
        // Put on before open, so that the whole stage is played in this costume.
        profile().m_equipCloth = id;
        open({.level = steakLevel});
        const zhushi& steak = startCooking(FOODTYPE_NIUPAI);
        EXPECT_NEAR(secondsUntil([&] { return steak.m_curFoodState >= FOOD_STATE_SHU; }),
                    kitchen::workSeconds(DEVICE_KAOROUJIA) - costume.deleTime, fewFrames);
    }
}

struct Order {
    const char* name;
    int level;
    // Number of the dish within its own restaurant, so 0 is a different dish in each.
    int dish;
};

class SecondTap : public KitchenTest, public testing::WithParamInterface<Order> {};

TEST_P(SecondTap, NeitherSellsAServedItemAgainNorThrowsItAway) {
    const int dish = GetParam().dish;
    // One customer wants the dish twice, so a second sale would find a taker, and the stop rule
    // would turn a discard into a lost stage.
    open({.level = GetParam().level, .orders = {{dish, dish}}, .stop = GQLIMIT_DIULAJI});
    waitForOrder(dish);
    Node& food = make(dish);
    game.tap(food);
    // Read straight after the tap: the money is credited at once, while the item is still leaving.
    const int price = stage().m_curMoney;
    game.tap(food.canvasRect().center());
    EXPECT_GT(price, 0);
    EXPECT_EQ(stage().m_curMoney, price);
    EXPECT_FALSE(stage().isDiuQi || stage().m_isGameOver);
}

// Sundae and steak are put together on a plate; the other four are fetched ready-made by make.
const Order orders[]{{"sundae", parlourLevel, 1}, {"cone", parlourLevel, 0},  {"steak", steakLevel, 1},
                     {"wine", steakLevel, 0},     {"juice", seafoodLevel, 0}, {"miso", sushiLevel, 0}};
INSTANTIATE_TEST_SUITE_P(Items, SecondTap, testing::ValuesIn(orders), [](const auto& test) { return test.param.name; });

class Discarding : public KitchenTest {};

TEST_F(Discarding, ADishIsNotAlsoServedAndItsPlaceGetsAFreshCup) {
    open({.orders = {{1}}});
    waitForOrder(1);
    const Ref<Node> sundae = make(13);
    // Nobody ordered dish 13, so this tap serves nothing and only begins a double tap. The topping
    // then makes it dish 1, which is wanted, and the next tap must still discard it.
    game.tap(*sundae);
    add(FOODTYPE_CAOMEIJIANG);
    ASSERT_EQ(sundae->get<zhushi>().dishId(), 1);
    game.tap(*sundae);
    add(FOODTYPE_QIAOKELISUI);
    EXPECT_EQ(sundae->get<zhushi>().dishId(), 1) << "it took a topping on its way to the bin";
    game.wait(0.5);
    EXPECT_FALSE(sundae);
    EXPECT_TRUE(stage().isDiuQi);
    EXPECT_EQ(stage().m_curMoney, 0);
    // Both places are filled again, so a fresh cup has replaced the discarded one.
    EXPECT_EQ(plated().size(), 2u);
}

TEST_F(Discarding, EndsAStageThatForbidsItButAnEmptyCupCannotBeThrownAway) {
    open({.stop = GQLIMIT_DIULAJI});
    // A stage opens with empty cups on its plates, and this is one of them.
    doubleTap(plated()[0]->node());
    EXPECT_FALSE(stage().m_isGameOver);
    doubleTap(make(13));
    EXPECT_TRUE(stage().m_isGameOver);
}

}  // namespace
