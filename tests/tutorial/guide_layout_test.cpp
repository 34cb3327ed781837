// Where the chef and her bubble stand, on a bare screen with a few things to keep clear.

#include <gtest/gtest.h>

#include "tutorial/guide_layout.hpp"

namespace {

const BalloonShape wide{Rect::around({}, {330, 112}), Rect::around({0, -66}, {170, 32}), {-174, -78}};
const BalloonShape narrow{Rect::around({}, {250, 160}), Rect::around({0, -90}, {170, 32}), {-100, -112}};

GuideStage stage(std::vector<Rect> keepClear, bool left = true) {
    return {.screen = Rect::around({}, {1024, 576}),
            .keepClear = std::move(keepClear),
            .chefLeft = {-386, -195},
            .chefRight = {396, -195},
            .chefBody = Rect::around({-14, 45}, {160, 300}),
            .prefersLeft = left,
            .preferredBubble = left ? Vec2(-160, 100) : Vec2(210, 70),
            .shapes = {wide, narrow}};
}

/// Everything in its place is clear of what it must be, of the chef and of the screen's edges.
void expectClear(const GuideStage& stage, const GuideArrangement& found) {
    const Rect chef = chefBodyAt(stage, found.chefOnTheLeft, found.chef);
    const BalloonShape& shape = stage.shapes.at(found.shape);
    for (const Rect& kept : stage.keepClear) {
        EXPECT_FALSE(chef.overlaps(kept));
        for (const Rect& part : bubbleAt(shape, found.bubble)) EXPECT_FALSE(part.overlaps(kept));
    }
    for (const Rect& part : bubbleAt(shape, found.bubble)) {
        EXPECT_FALSE(part.overlaps(chef));
        EXPECT_TRUE(stage.screen.contains(part.min) && stage.screen.contains(part.max));
    }
    EXPECT_TRUE(stage.screen.contains(tailTipAt(shape, found.bubble, found.chefOnTheLeft)));
}

TEST(GuideLayout, KeepsTheTablesPlacesWhereNothingIsInTheWay) {
    for (const bool left : {true, false}) {
        const GuideStage clear = stage({Rect::around({0, -200}, {80, 80})}, left);
        const auto found = arrangeGuide(clear);
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, (GuideArrangement{left, left ? clear.chefLeft : clear.chefRight, clear.preferredBubble, 0}));
    }
}

TEST(GuideLayout, MovesWhatWouldCoverTheHoleOrWhatTheWordsName) {
    struct Case {
        const char* what;
        std::vector<Rect> keepClear;
        bool chefOnTheLeft;
        int shape;
    };
    const Case cases[] = {
        // The bubble moves beside her, but she stays on her side.
        {"a card where the bubble would be", {Rect::around({-150, 110}, {120, 100})}, true, 0},
        // She cannot stand on what she points at.
        {"a button under her", {Rect::around({-420, -250}, {90, 60})}, false, 0},
        // A panel across the middle leaves a strip too narrow for the wide bubble beside it.
        {"a panel across the middle", {Rect::around({0, 0}, {480, 576})}, true, 1},
        // With buttons under both her places she comes in from her side.
        {"a row of buttons at the foot",
         {Rect::around({-400, -250}, {80, 80}), Rect::around({400, -250}, {80, 80})},
         true,
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const GuideStage blocked = stage(test.keepClear);
        const auto found = arrangeGuide(blocked);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->chefOnTheLeft, test.chefOnTheLeft);
        EXPECT_EQ(found->shape, test.shape);
        expectClear(blocked, *found);
    }
}

TEST(GuideLayout, GivesUpWhenNothingIsClear) {
    EXPECT_FALSE(arrangeGuide(stage({Rect::around({0, 0}, {900, 576})})));
    EXPECT_FALSE(arrangeGuide(stage({Rect::around({0, -250}, {1024, 80})})));
}

}  // namespace
