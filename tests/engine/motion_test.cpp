/*
 * Checks how nodes are placed, and how tweens and falling bodies move them. Positions are compared
 * in canvas units after a known number of frames, so the expected values follow from the numbers
 * in each test. A vector is compared within a small tolerance where rotation or scaling may leave
 * rounding errors.
 */
#include "engine/physics.hpp"
#include "engine/tween.hpp"
#include "engine_fixture.hpp"

using Motion = EngineTest;

namespace {
auto near(Vec2 wanted) {
    return testing::Truly([wanted](Vec2 got) { return lengthOf(got - wanted) < 1e-3f; });
}
}  // namespace

TEST_F(Motion, AnchorsPivotsAndMirroringPlaceANode) {
    // The half turn about y mirrors the panel. Its left edge, local x -100, lands at 100 + 100 =
    // 200, so the corner spans 180 to 200 on the canvas. Moving the panel by 10 along its own axis
    // takes it left, to 90.
    Node& panel = box(canvas(), "panel", {100, 0}, {200, 100}).setRotation({0, 180, 0});
    Node& corner = panel.addChild("corner").setAnchor({0, 1}).setPivot({0, 1}).setSize({20, 10});
    Node& lining = panel.addChild("lining").stretch(5);
    EXPECT_THAT(corner.position(), near({-100, 50}));
    EXPECT_THAT(corner.canvasRect().min, near({180, 40}));
    panel.setSize({300, 100});
    EXPECT_THAT(lining.size(), near({290, 90}));
    panel.translate({10, 0, 0});
    EXPECT_THAT(panel.position(), near({90, 0}));
}

TEST_F(Motion, AChangeOfParentKeepsThePlaceAndSizeOnScreen) {
    Node& small = box(canvas(), "small", {50, 50}).setScale(0.5f);
    Node& dish = box(canvas(), "dish", {-20, 10});
    dish.setParent(small);
    // The dish spans 100 around (-20, 10), and this corner must not shift under a parent of half
    // scale. The reverse step would make a cycle, so it throws.
    EXPECT_THAT(dish.canvasRect().min, near({-70, -40}));
    EXPECT_THROW(small.setParent(dish), std::logic_error);
}

TEST_F(Motion, ATweenStartsFromWhereItsNodeIsAfterTheDelayAndEasesOut) {
    Node& node = box(canvas(), "node");
    tween::moveX(node, 200, 1).delay(0.5f).thenHide();
    run(0.3f);
    node.setX(100);
    run(0.7f);
    // The start is read when the delay ends, so it is 100 and not 0. Half a second into the tween
    // the easing has covered 1 - 0.5² = 0.75 of the way: 100 + 75.
    EXPECT_NEAR(node.position().x, 175, 0.1);
    EXPECT_TRUE(tween::running(node));
    run(0.5f);
    EXPECT_EQ(node.position().x, 200);
    EXPECT_FALSE(node.active() || tween::running(node));
}

TEST_F(Motion, TheLaterOfTwoTweensWinsAndAKilledOneNeverCompletes) {
    Node& node = box(canvas(), "node");
    tween::scale(node, 5, 0.2f);
    tween::scale(node, 2, 0.2f);
    run(0.2f);
    EXPECT_EQ(node.scale().x, 2);
    tween::scale(node, 0, 0.2f).thenDestroy();
    tween::kill(node);
    run(1);
    EXPECT_EQ(canvas().childCount(), 1);
}

TEST_F(Motion, ShakesAndYoyosEndWhereTheyBegan) {
    Node& node = box(canvas(), "node", {7, 0});
    tween::shakeScale(node, 0.6f, {.strength = {0.5f, 0.5f, 0.1f}});
    // Two loops with a return make one trip out and one back, 0.6 s in all.
    tween::moveX(node, 50, 0.3f).loop(2, true);
    run(0.25f);
    EXPECT_NE(node.scale(), Vec3(1));
    EXPECT_GT(node.position().x, 40);
    run(0.5f);
    EXPECT_THAT(node.scale(), near({1, 1}));
    EXPECT_THAT(node.position(), near({7, 0}));
}

TEST_F(Motion, AFastBodyEntersAThinTriggerOnce) {
    // The strong gravity carries the body past a floor 1 unit thick between two steps, so
    // comparing positions alone could miss it.
    box(canvas(), "drop", {0, 250}, {4, 4}).add<FallingBody>().gravityScale = 100;
    int entries = 0;
    box(canvas(), "floor", {0, -250}, {100, 1}).add<Trigger>().entered.add(canvas(), [&] { ++entries; });
    run(2);
    EXPECT_EQ(entries, 1);
}
