/*
 * Checks the menu of each restaurant: that every dish can be made and sold at its price, that the
 * kitchen can be tapped without mistakes, and how ingredients pile up on plates. EveryKitchen runs
 * for each pair of restaurant and upgrade level, and takes its dishes from the recipe book, so a
 * new dish is covered without a change here. Plates holds single cases with exact ingredients and
 * layers.
 */
#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/data/constants.hpp"
#include "framework/data/game_data.hpp"
#include "kitchen/plate_row.hpp"
#include "kitchen_test.hpp"
#include "scenes/kitchen/recipes.hpp"

namespace {

using testing::ElementsAre;

class EveryKitchen : public KitchenTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    int level() const { return std::get<0>(GetParam()); }
    int upgrades() const { return std::get<1>(GetParam()); }

    /// Every dish but the empty cup, which takes no taps.
    std::vector<Food> menu() const {
        std::vector<Food> dishes = recipeBook(restaurantOfLevel(level()));
        // The whole list is compared, so only the bare cup is dropped; a cup with ice cream in it
        // stays.
        std::erase_if(dishes,
                      [](const Food& dish) { return dish.needFood == std::vector<int>{FOODTYPE_BINGJILINGBEI}; });
        return dishes;
    }

    // A dish costs the sum of its ingredients. Each price is taken at the ingredient's own level
    // in the profile, level 1 being entry 0, because open does not raise rice with the others.
    static int priceOf(const Food& dish) {
        int price = 0;
        for (const int id : dish.needFood) {
            price += tables().foodUpgrade.at(id).money.at(profile().m_foodLev.at(id) - 1);
        }
        return price;
    }
};

TEST_P(EveryKitchen, MakesAndSellsEveryDishOfItsBook) {
    TestStage plan{.level = level(), .upgrades = upgrades()};
    // One customer for each dish, so every dish of the menu finds exactly one taker.
    for (const Food& dish : menu()) plan.orders.push_back({dish.foodId});
    open(plan);
    for (const Food& dish : menu()) {
        SCOPED_TRACE(dish.name);
        // Held as a Ref, because the served dish is destroyed and the loop waits for that before
        // it makes the next.
        const Ref<Node> food = make(dish.foodId);
        waitForOrder(dish.foodId);
        // Waits for the count to fall back to 0, so that the sale brings the bare price and
        // nothing on top.
        game.untilTrue([] { return stage().m_commboNum == 0; });
        const int before = stage().m_curMoney;
        game.tap(*food);
        // An ASSERT, since a dish that was not sold would stay in its place and disturb the ones
        // after it.
        ASSERT_EQ(stage().m_curMoney - before, priceOf(dish));
        game.untilTrue([&] { return !food; }, 1);
        game.wait(4);
    }
    EXPECT_FALSE(stage().isDiuQi || stage().isShaoJiao);
}

// Skips an inactive node with all that is below it. A button does not end the search, so buttons
// inside a button are collected too.
void collectTargets(Node& node, std::vector<Node*>& targets) {
    if (!node.active()) return;
    if (node.takesTouches && node.tryGet<Button>()) targets.push_back(&node);
    for (Node* child : node.children()) collectTargets(*child, targets);
}

TEST_P(EveryKitchen, HasTapTargetsThatAreLargeAndApart) {
    open({.level = level(), .upgrades = upgrades()});
    // Fills the heat and the juice places first, so that food counts among the targets. Sources
    // that this restaurant lacks are not visible and are passed over.
    for (const char* source : {"bin0", "bin2", "bin18", "juicer"}) {
        for (int i = 0; i < 6 && game.visible(source); ++i) game.tap(source);
    }
    game.wait(8);
    std::vector<Node*> targets;
    collectTargets(game.node("kitchen"), targets);
    // An area of 182 by 83 units at the lower left, which no kitchen target may reach into.
    const Rect boosterCorner{{-512, -288}, {-330, -205}};
    for (Node* a : targets) {
        SCOPED_TRACE(a->path());
        const Rect area = a->canvasRect();
        // The shorter side counts, so a long but thin target fails.
        EXPECT_GE(std::min(area.size().x, area.size().y), 44);
        EXPECT_FALSE(area.overlaps(boosterCorner));
        EXPECT_TRUE(game.canTap(*a));
        for (Node* b : targets) {
            // A target may overlap its own parent or child. This also keeps a node from being
            // compared with itself, as isInside has to hold for the node itself.
            if (a->isInside(*b) || b->isInside(*a)) continue;
            EXPECT_FALSE(area.overlaps(b->canvasRect())) << b->path();
        }
    }
}

// Four restaurants times three levels give twelve runs of each test.
INSTANTIATE_TEST_SUITE_P(Kitchens, EveryKitchen,
                         testing::Combine(testing::Values(parlourLevel, steakLevel, seafoodLevel, sushiLevel),
                                          testing::Values(1, 2, 3)));

class Plates : public KitchenTest {
protected:
    static std::vector<std::string> layersOf(const zhushi& dish) {
        std::vector<std::string> sprites;
        // Child order is the order of the layers, and hidden layers are left out.
        for (const Node* layer : dish.node().child("allFood/food").children()) {
            if (layer->shown()) sprites.push_back(layer->image().spriteName());
        }
        return sprites;
    }
};

TEST_F(Plates, TakeIngredientsInAnyOrderAndLayerThemAsTheBookDoes) {
    open({.level = steakLevel, .upgrades = 2});
    const zhushi& steak = plate(FOODTYPE_NIUPAI);
    for (const int ingredient : {FOODTYPE_YANGCONG, FOODTYPE_YUMI, FOODTYPE_HEIJIAOZHI}) add(ingredient);
    EXPECT_EQ(steak.dishId(), 8);
    // The steak comes first and the rest follow in the order of the layers, not in that of the
    // taps above.
    EXPECT_THAT(layersOf(steak), ElementsAre("UI/food1/i_0_2", "UI/food1/i_11_2", "UI/food1/i_3_2", "UI/food1/i_6_1"));
    game.wait(0.5);
    // Three ingredients were added in quick succession, and their animations must not add up to a
    // lasting change of size.
    EXPECT_FLOAT_EQ(steak.node().scale().x, 1) << "quick toppings left it swollen";
}

TEST_F(Plates, ShowWrappedRiceInPlaceOfPlainRice) {
    open({.level = sushiLevel});
    // Exactly two layers may show, so a layer of plain rice below them would fail the test.
    EXPECT_THAT(layersOf(make(3).get<zhushi>()), ElementsAre("UI/food4/i_32_1", "UI/food4/i_31_1"));
}

TEST_F(Plates, PassAnIngredientOnToTheNextDishThatTakesIt) {
    open({});
    add(FOODTYPE_QIAOKELISUI);
    EXPECT_THAT(plated()[0]->m_curFood, ElementsAre(10)) << "a topping needs ice cream under it";
    // The first 9 goes to cup 0 and the second to cup 1. Cup 0 takes 11 and then refuses 12, which
    // passes on to cup 1. Neither takes 13, and 14 goes to cup 0 again.
    for (const int ingredient : {9, 9, 11, 12, 13, 14}) add(ingredient);
    EXPECT_THAT(plated()[0]->m_curFood, ElementsAre(10, 9, 11, 14));
    EXPECT_THAT(plated()[1]->m_curFood, ElementsAre(10, 9, 12));
}

TEST_F(Plates, AreSharedBetweenSteakAndPastaAndLeaveTheRestOnTheHeat) {
    open({.level = steakLevel});
    EXPECT_TRUE(plate(FOODTYPE_NIUPAI).node().isInside(game.node("plates/place5")));
    const zhushi& second = plate(FOODTYPE_NIUPAI);
    // The second steak is done but finds no plate, while the pasta after it still gets one.
    EXPECT_FALSE(second.isGive);
    EXPECT_TRUE(plate(FOODTYPE_YIMIAN).node().isInside(game.node("plates/place4")));
    waitForState(second, FOOD_STATE_HU);
    // The steak left on the heat has burnt; the plated one has been out of the pan just as long
    // and stays as it was.
    EXPECT_EQ(plated()[0]->m_curFoodState, FOOD_STATE_SHU);
}

TEST_F(Plates, KeepADishThatNobodyOrdered) {
    open({.orders = {{2}}});
    waitForOrder(2);
    // Dish 1 is finished, but the only order is for dish 2, so the tap must neither sell it nor
    // remove it.
    game.tap(make(1));
    game.wait(1);
    EXPECT_EQ(plated()[0]->dishId(), 1);
    EXPECT_EQ(stage().m_curMoney, 0);
}

}  // namespace
