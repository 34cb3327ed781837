/*
 * Checks which node receives a press, and when a press becomes a tap. Tests lay boxes out on the
 * canvas, post pointer, wheel or keyboard events and read the button names from the log. Boxes are
 * 100 by 100 around their position unless a size is given, so the expected hits can be worked out
 * from the coordinates. The scrolling, text, dropdown and layout tests send their events through
 * the same path.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine_fixture.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Touches : public EngineTest {
protected:
    Node& button(Node& parent, const std::string& name, Vec2 at = {0, 0}) {
        return box(parent, name, at).onTap(parent, [this, name] { log.push_back(name); });
    }
    ScrollView& scrollView() {
        Node& view = box(canvas(), "view", {0, 0}, {200, 200});
        ScrollView& scroll = view.add<ScrollView>();
        // The content is 600 tall in a view of 200, so its y runs from -200, with the tops
        // aligned, to 200, with the bottoms aligned.
        scroll.content = box(view, "content", {0, -200}, {200, 600});
        return scroll;
    }
};

/// Catches presses on the left half only.
struct LeftHalf : Graphic {
    void draw(const Painter&) override {}
    bool covers(Vec2 point) const override { return point.x < 0; }
    // Counting here and not in `covers` separates real presses from mere position queries.
    bool catchesPress(Vec2 point) override { return ++presses, covers(point); }
    int presses = 0;
};

}  // namespace

TEST_F(Touches, TheTopmostNodeGetsThePressAndHandsItUp) {
    button(canvas(), "under");
    // `over` spans x from 10 to 110 and its icon 90 to 190. The tap at 30 hits both buttons and
    // goes to the later one. The tap at 170 hits the icon alone, which passes it up to its parent.
    // The drag ends on a different button and taps neither.
    box(button(canvas(), "over", {60, 0}), "icon", {80, 0}).takesTouches = true;
    for (float x : {-30, 30, 170}) tap({x, 0});
    drag({-30, 0}, {30, 0});
    EXPECT_THAT(log, ElementsAre("under", "over", "over"));
}

// As a dish does when it takes an ingredient. A finger that slides onto another button, as above, still taps nothing.
TEST_F(Touches, AButtonThatShrinksUnderAStillFingerKeepsItsTapUnlessSomethingCoversIt) {
    Node& swelling = button(canvas(), "swelling").setScale(1.2f);
    Node& cover = box(canvas(), "cover", {200, 0});
    cover.takesTouches = true;
    for (const bool covered : {false, true}) {
        // At scale 1.2 the button reaches to 60, so the press at 55 hits; at scale 1 it reaches to
        // 50 and the release misses. The first round still counts as a tap. In the second the
        // cover lies over the shrunken button, and the tap is lost although 55 is outside the
        // cover too.
        send(InputEvent::Kind::Press, {55, 0});
        swelling.setScale(1);
        cover.setX(covered ? 0 : 200);
        send(InputEvent::Kind::Release, {55, 0});
        swelling.setScale(1.2f);
    }
    EXPECT_THAT(log, ElementsAre("swelling"));
}

TEST_F(Touches, LockedHiddenFlatAndDisabledThingsTakeNoTaps) {
    Node& node = button(canvas(), "button");
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { game.scene().input->setEnabled(!on); },
        [&](bool on) { node.setActive(!on); },
        [&](bool on) { node.setScale(on ? 0 : 1); },
        [&](bool on) { node.get<Button>().interactable = !on; },
        [&](bool on) { game.setHeld(on); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        tap({0, 0});
        EXPECT_THAT(takeLog(), IsEmpty());
        obstacle(false);
        // Tapping again after each obstacle shows that the blocked press left nothing behind.
        tap({0, 0});
        EXPECT_THAT(takeLog(), ElementsAre("button"));
    }
}

TEST_F(Touches, AFilterIsAskedOnlyAboutRealPresses) {
    button(canvas(), "button");
    Node& mask = box(canvas(), "mask");
    mask.takesTouches = true;
    const LeftHalf& filter = mask.add<LeftHalf>();
    // A pointer that moves without pressing must not reach the filter. The two taps then account
    // for both counted presses: the left one stops at the mask, and the right one falls through to
    // the button.
    send(InputEvent::Kind::Move, {10, 0});
    tap({-10, 0});
    tap({10, 0});
    EXPECT_THAT(log, ElementsAre("button"));
    EXPECT_EQ(filter.presses, 2);
}

TEST_F(Touches, WorldObjectsLieAtTheirLayerByDepthInAScaledScene) {
    const auto build = [this](Scene& scene) {
        button(*scene.canvas, "room");
        scene.worldLayer = scene.canvas->addChild("layer");
        // Added after the layer, so it lies above the world objects, while `room` lies below them.
        // At (40, 0) both world buttons are hit and `near` wins by its depth, although `far` was
        // added later. At (40, -40) the counter covers both.
        button(*scene.canvas, "counter", {0, -80});
        button(*scene.root, "near", {0.6f, 0}).setScale(0.01f);
        button(*scene.root, "far", {0.4f, 0}).setScale(0.01f).setZ(0.5f);
    };
    game.addScene("restaurant", {.build = build, .canvasScale = 0.01f});
    open("restaurant");
    for (Vec2 point : {Vec2(-40, 0), Vec2(0, 0), Vec2(40, 0), Vec2(40, -40)}) tap(point);
    EXPECT_THAT(log, ElementsAre("room", "far", "near", "counter"));
}

TEST_F(Touches, ADragScrollsCancelsTheTapAndGlidesToTheEnd) {
    ScrollView& scroll = scrollView();
    button(*scroll.content, "row", {0, 200}).onRelease(canvas(), [this] { log.push_back("released"); });
    button(*scroll.content, "clipped", {0, 0});
    // The content's offset puts `clipped` at y -200, outside the view that ends at -100, so this
    // tap must do nothing. `row` ends up at the centre.
    tap({0, -200});
    tap({0, 0});
    EXPECT_THAT(takeLog(), ElementsAre("released", "row"));

    // The finger travels 130, which takes the content from -200 to at least -70. The release is
    // still reported but the tap is not, and the remaining speed carries the content to its end at
    // 200.
    drag({0, -40}, {0, 90});
    EXPECT_THAT(log, ElementsAre("released"));
    EXPECT_GE(scroll.content->position().y, -70);
    run(3);
    EXPECT_EQ(scroll.content->position().y, 200);
    EXPECT_FALSE(scroll.moving());
}

TEST_F(Touches, TheWheelAndTheScrollbarMoveTheContent) {
    ScrollView& scroll = scrollView();
    Scrollbar& bar = box(canvas(), "bar", {150, 0}, {20, 200}).add<Scrollbar>();
    bar.vertical = true;
    scroll.scrollbar = bar;
    frame();
    game.post({.kind = InputEvent::Kind::Wheel, .notches = {0, -1}});
    run(3);
    EXPECT_THAT(bar.value(), testing::AllOf(testing::Gt(0.5f), testing::Lt(0.9f)));
    // The bar runs from -100 to 100 with 1 at the top, so -50 means 0.25. The content has then
    // covered 0.75 of its 400 units: -200 + 300 = 100.
    tap({150, -50});
    EXPECT_NEAR(scroll.content->position().y, 100, 0.01);
}

TEST_F(Touches, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    InputField& field = box(canvas(), "field").add<InputField>();
    field.characterLimit = 3;
    const auto type = [this](const char* text) {
        game.post({.kind = InputEvent::Kind::Text, .text = text});
        frame();
    };
    // Without the keyboard the text is ignored, as is the "z" after the tap outside.
    type("early");
    tap({0, 0});
    // The limit and Backspace count characters, not bytes: each of the Chinese ones takes three
    // bytes in UTF-8.
    type("a礼包码");
    EXPECT_EQ(field.text(), "a礼包");
    game.post({.kind = InputEvent::Kind::KeyDown, .key = Key::Backspace});
    frame();
    tap({300, 0});
    type("z");
    EXPECT_EQ(field.text(), "a礼");
}

TEST_F(Touches, ADropdownUnfoldsAndTakesAChoice) {
    Dropdown& dropdown = box(canvas(), "dropdown", {0, 200}).add<Dropdown>();
    dropdown.options = {"first", "second"};
    dropdown.rowTemplate = [this](Node& list) -> Node& { return box(list, "row"); };
    tap({0, 200});
    // The list unfolds downwards from the box at 200. With rows 100 high the first is centred at
    // 100 and the second at 0, so this picks index 1.
    tap({0, 0});
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.node().childCount(), 0);
}

TEST_F(Touches, ALayoutGroupClosesTheGapOfAHiddenChildBeforeAPress) {
    Node& grid = box(canvas(), "grid");
    LayoutGroup& layout = grid.add<LayoutGroup>();
    layout.flow = LayoutGroup::Flow::Grid;
    layout.columns = 2;
    layout.spacing = {20, 20};
    for (const char* name : {"a", "b", "c", "d"}) button(grid, name);
    grid.child("b").hide();
    // Two columns of 100 with a gap of 20 have their centres at -60 and 60. With `b` hidden, `c`
    // moves up beside `a` and `d` takes the lower left cell. The fourth tap finds an empty cell
    // and the last falls into the gap.
    for (Vec2 point : {Vec2(-60, 60), Vec2(60, 60), Vec2(-60, -60), Vec2(60, -60), Vec2(0, 60)}) tap(point);
    EXPECT_THAT(log, ElementsAre("a", "c", "d"));
}

TEST_F(Touches, APressFindsANewScreenStarted) {
    instantiate([this](Node&) -> Node& { return button(canvas(), "button").add<Probe>(log).node(); });
    takeLog();
    // Posting the press without a frame puts it into the same frame as the release. The new probe
    // must start before either is handled.
    game.post({InputEvent::Kind::Press, {0, 0}});
    send(InputEvent::Kind::Release, {0, 0});
    EXPECT_THAT(log, ElementsAre("button start", "button"));
}
