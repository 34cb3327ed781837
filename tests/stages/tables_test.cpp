// What every row of the shipped level and customer tables must satisfy, whoever wrote it.

#include <set>

#include "framework/data/game_data.hpp"
#include "playtest/robot/career.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "support/game_test.hpp"

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::Le;

// Checks the loaded tables stage by stage, without playing. Most tests go through forEachStage(),
// which covers the main and the special stages and puts the stage's name into any failure message.
class StageTables : public GameTest {
protected:
    void SetUp() override { game.launch(); }

    void forEachStage(const std::function<void(int stage, const guanqia&)>& check) {
        for (const int stage : allStages(tables())) {
            SCOPED_TRACE(recordOf(tables(), stage).name);
            check(stage, recordOf(tables(), stage));
        }
    }

    // Follows each guest of the stage to the dishes ordered and each dish to its recipe in the
    // book of the stage's restaurant. The set keeps an ingredient once, however many dishes need
    // it.
    static std::set<int> ingredientsOrdered(int stage) {
        std::set<int> ingredients;
        for (const levelCustomer& customer : customersOf(tables(), stage)) {
            for (const int dish : customer.m_food) {
                const std::vector<int>& recipe = recipeBook(restaurantOfStage(stage)).at(dish).needFood;
                ingredients.insert(recipe.begin(), recipe.end());
            }
        }
        return ingredients;
    }
};

TEST_F(StageTables, HoldEveryLevelInOrderBehindStarsThatCanBeHad) {
    ASSERT_EQ(tables().levelData.size(), 240u);
    ASSERT_EQ(tables().SpeciallevelData.size(), 3u);
    forEachStage([](int stage, const guanqia& record) {
        // A main level has several stages in a row that share its id: with three to a level, stage
        // 7 belongs to level 7 / 3 = 2. A special stage is its own level.
        EXPECT_EQ(record.id, isSpecialLevel(stage) ? stage : stage / stagesPerLevel);
        // A level may ask for no more stars than the levels before it in the same restaurant can
        // give. The third level, with index 2, may ask for 2 * 3 = 6, and the first of a
        // restaurant for none.
        EXPECT_LE(record.unlockStart, stagesPerLevel * (record.id % levelsPerRestaurant));
        EXPECT_GT(record.gqTargetNum, 0);
        EXPECT_THAT(record.fqLimit, AnyOf(GQCONDITION_TIME, GQCONDITION_NUM));
    });
}

TEST_F(StageTables, OrderOnlyWhatTheKitchenCanMakeAndTheBubbleCanShow) {
    forEachStage([](int stage, const guanqia&) {
        // An ingredient must be open by the first stage of the level, even if only its last stage
        // orders it.
        for (const int ingredient : ingredientsOrdered(stage))
            EXPECT_LE(tables().foodUpgrade.at(ingredient).lockNum, stageRecordOf(mainLevelOf(stage), 0)) << ingredient;
        for (const levelCustomer& customer : customersOf(tables(), stage)) {
            EXPECT_THAT(customer.m_food.size(), AllOf(Ge(1u), Le(3u)));
            for (const int dish : customer.m_food) {
                EXPECT_NE(recipeBook(restaurantOfStage(stage))[dish].needFood, std::vector<int>{FOODTYPE_BINGJILINGBEI})
                    << "an empty cup takes no tap";
            }
        }
    });
}

TEST_F(StageTables, OrderEachIngredientInTheStageThatBringsIt) {
    // The other direction: lockNum is the stage that opens the ingredient, and that same stage
    // must order it, so that nothing new goes unused.
    for (const auto& [id, ingredient] : tables().foodUpgrade)
        EXPECT_TRUE(ingredientsOrdered(ingredient.lockNum).contains(id)) << ingredient.name;
}

TEST_F(StageTables, ForbidBurningOnlyWhereSomethingIsCooked) {
    forEachStage([](int stage, const guanqia& record) {
        EXPECT_THAT(record.failedStop, AllOf(Ge(0), Le(GQLIMIT_SHENGQI)));
        if (record.failedStop != GQLIMIT_SHAOJIAO) return;
        // At least one of these four must be ordered, or the ban on burning could never be broken.
        EXPECT_THAT(ingredientsOrdered(stage),
                    testing::Contains(AnyOf(FOODTYPE_NIUPAI, FOODTYPE_YIMIAN, FOODTYPE_HAIYU, FOODTYPE_LONGXIA)));
    });
}

TEST_F(StageTables, InviteSpecialGuestsOnlyWhereTheirFavourCounts) {
    forEachStage([](int stage, const guanqia& record) {
        // Tells for each of these kinds whether its favour is of use under the terms of this
        // stage. Kinds not listed here may come to any stage.
        const std::map<int, bool> counts{{SPECIALCUSTOMER_KEXUEJIA, record.fqLimit == GQCONDITION_TIME},
                                         {SPECIALCUSTOMER_SHEYINGSHI, record.fqLimit == GQCONDITION_NUM},
                                         {SPECIALCUSTOMER_SHENGDANLAOREN, record.gqTarget[0] == GQTARGET_COIN}};
        for (const levelCustomer& customer : customersOf(tables(), stage)) {
            const int kind = customer.m_customerId;
            EXPECT_THAT(kind, AllOf(Ge(0), Le(SPECIALCUSTOMER_SHENGDANLAOREN)));
            EXPECT_TRUE(!counts.contains(kind) || counts.at(kind)) << "guest " << kind;
        }
    });
}

TEST_F(StageTables, GiveTheThreeStagesOfALevelDifferentTerms) {
    std::set<std::array<int, 5>> terms;
    for (const guanqia& stage : tables().levelData) {
        // insert() reports false for terms already in the set. As the level's id is among the five
        // values, only stages of the same level can clash.
        EXPECT_TRUE(
            terms.insert({stage.id, stage.gqTarget[0], stage.gqTargetNum, stage.fqLimit, stage.failedStop}).second)
            << stage.name;
    }
}

}  // namespace
