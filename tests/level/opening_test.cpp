#include "kitchen/portion_machines.hpp"
#include "stage_test.hpp"

namespace {

constexpr int strawberrySundae = 1;

class Opening : public StageTest {
protected:
    /// Sits through the introduction until the start card has flown off and its mask has faded, as far as a player
    /// can tell the kitchen is open.
    void untilTheCardHasGone(const std::string& card) {
        game.untilVisible(card);
        game.untilTrue([&] { return !game.visible(card); });
        game.wait(0.1);
    }
};

}  // namespace

// With the small card the mask stays, clear, until the chef has walked out, and with the large one the doors open
// after it is gone; a tap in either gap starts the freezer once the kitchen opens.
TEST_F(Opening, ATapRightAfterTheStartCardFliesOffIsNotLost) {
    prepare();
    for (const auto& [stage, card] : {std::pair{Stage{}, "smallCard"},
                                      std::pair{Stage{.limit = GQCONDITION_TIME, .limitAmount = 60}, "largeCard"}}) {
        define(stage);
        openStage(game, stage.level, stage.stage);
        untilTheCardHasGone(card);
        ASSERT_FALSE(level().m_isStart) << card;
        const auto& freezer = game.node("freezer").get<PortionMachine>();
        game.tap(game.node("freezer").canvasRect().center());
        untilStarted();
        game.wait(0.1);
        EXPECT_TRUE(freezer.isRefilling()) << card;
    }
}

// The dish swells as the sauce lands and shrinks back while the finger is down, out from under a finger near its edge.
TEST_F(Opening, ATapOnADishThatSwellsWithItsToppingIsNotLost) {
    play({.guests = {{.order = {strawberrySundae}}}});
    const roleLogic& guest = untilSeated();
    Node& dish = makeSundae();
    game.tap("sauce11");
    game.wait(0.12);
    const Rect swollen = dish.canvasRect();
    game.press(mix(swollen.center(), swollen.max, 0.9f));
    game.wait(0.1);
    game.release();
    game.wait(1);
    EXPECT_TRUE(guest.m_needFood.empty());
}
