/*
 * Checks what the engine draws by inspecting the draw list, without a window. The fixture draws
 * the current scene into a list and reduces the batches to an area in canvas units or to a
 * sequence of texture pages. The two test sprites lie on different pages, so a page number tells
 * which one was drawn. Text tests lay strings out with the block font, whose simple widths let
 * line breaks be worked out by hand.
 */
#include "engine/render/draw_list.hpp"
#include "engine/rig.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine_fixture.hpp"

using testing::ElementsAre;

namespace {

class Drawing : public EngineTest {
protected:
    /// Draws with the canvas origin at pixel (0, 0), so pixels are canvas units with y turned over.
    std::span<const Batch> draw() {
        game.draw(list, Rect::around({0, 0}, canvasSize));
        return list.batches();
    }
    // Measures the first batch, so something must have been drawn and further batches are left
    // out. Rounding removes float noise and lets the areas be compared exactly.
    Rect drawnArea() {
        const std::vector<Vertex>& vertices = draw().front().vertices;
        // Starts inside out, so the first vertex sets both corners.
        Rect area{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vertex& vertex : vertices) area.include({std::round(vertex.x), std::round(-vertex.y)});
        return area;
    }
    std::vector<int> drawnPages() {
        std::vector<int> pages;
        for (const Batch& batch : draw()) pages.push_back(batch.texture.page);
        return pages;
    }
    DrawList list;
};

}  // namespace

TEST_F(Drawing, NamesIgnoreCaseAndAnUnknownOneIsReportedOnce) {
    // `art/other` is an alias of `art/plain`. A name listed as blank gives null without an error,
    // unlike the unknown one below.
    EXPECT_EQ(resources.sprite("ART/other"), resources.sprite("art/plain"));
    EXPECT_EQ(resources.sprite("art/blank"), nullptr);
    resources.sprite("art/lost");
    resources.sprite("Art/Lost");
    EXPECT_THAT(game.errors(), ElementsAre("unknown resource art/lost"));
    EXPECT_THROW(Catalogue("/nowhere"), std::runtime_error);
    expectedErrors = 1;
}

TEST_F(Drawing, ShapesShareADrawCallUnlessThatWouldChangeWhatIsOnTop) {
    // The pairs stand 300 apart and are 100 wide, so a later `back` overlaps no earlier `front`
    // and may join the first batch. `top` does overlap a `front`, so it needs a third batch to
    // stay above it.
    for (float x : {-300, 0, 300}) {
        box(canvas(), "back", {x, 0}).add<Image>("art/plain");
        box(canvas(), "front", {x, 0}).add<Image>("art/frame");
    }
    box(canvas(), "offScreen", {900, 0}).add<Image>("art/plain");
    EXPECT_THAT(drawnPages(), ElementsAre(0, 1));
    box(canvas(), "top").add<Image>("art/plain");
    EXPECT_THAT(drawnPages(), ElementsAre(0, 1, 0));
}

TEST_F(Drawing, ImagesKeepTheirTrimmedMarginAndFillFromTheirSide) {
    Image& image = box(canvas(), "image").add<Image>("art/plain");
    // The sprite is 20 by 10 but its trim keeps the right half, so in a box of 100 the picture
    // covers x from 0 to 50. Keeping the aspect makes the whole sprite 100 by 50, hence y from -25
    // to 25.
    EXPECT_EQ(drawnArea(), (Rect{{0, -50}, {50, 50}}));
    image.keepAspect = true;
    EXPECT_EQ(drawnArea(), (Rect{{0, -25}, {50, 25}}));
    image.setSprite("art/frame");
    image.fillAmount = 0.25f;
    // A quarter is measured from the left, from the bottom, and, for the radial fill, as the top
    // right quadrant.
    const std::pair<Image::Fill, Rect> fills[] = {{Image::Fill::Horizontal, {{-50, -50}, {-25, 50}}},
                                                  {Image::Fill::Vertical, {{-50, -50}, {50, -25}}},
                                                  {Image::Fill::Radial, {{0, 0}, {50, 50}}}};
    for (const auto& [fill, area] : fills) {
        image.fill = fill;
        EXPECT_EQ(drawnArea(), area);
    }
}

TEST_F(Drawing, TextBreaksWhereItsLanguageAllows) {
    // At size 10 a Latin letter is 5 wide and a Chinese one 10, so a line of 40 holds eight or
    // four. Four characters of the Chinese text would fit, but the comma may not begin a line and
    // takes the character before it along. The cut-off UTF-8 sequence turns into a single
    // replacement character.
    const std::pair<const char*, std::vector<std::u32string>> cases[] = {
        {"one two three", {U"one two", U"three"}},
        {"a\nb", {U"a", U"b"}},
        {"欢迎来到，餐厅", {U"欢迎来", U"到，餐厅"}},
        {"unbreakable", {U"unbreaka", U"ble"}},
        {"cut\xe7\xa4", {U"cut\ufffd"}},
    };
    for (const auto& [text, wanted] : cases) {
        std::vector<std::u32string> lines;
        for (const auto& line : TextLayout::of(text, 10, 40, font).lines) lines.push_back(line.characters);
        EXPECT_EQ(lines, wanted) << text;
    }
}

TEST_F(Drawing, BalancedTextBreaksBetweenClausesOrElseEvenly) {
    // The width of 80 holds 16 Latin letters. Plain filling would give "one two six ten" and "of
    // it"; balancing evens them out. A clause end is preferred, but not after a scrap like "A,",
    // and a line break in the text is kept.
    const std::pair<const char*, std::vector<std::u32string>> cases[] = {
        {"one two six ten of it", {U"one two six", U"ten of it"}},
        {"It is. Go and see it", {U"It is.", U"Go and see it"}},
        {"A, one two six ten", {U"A, one two", U"six ten"}},
        {"欢迎回来，快来领取奖励", {U"欢迎回来，", U"快来领取奖励"}},
        {"Yes, we\ncan do", {U"Yes, we", U"can do"}},
    };
    for (const auto& [text, wanted] : cases) {
        TextLayout layout = TextLayout::of(text, 10, 80, font);
        layout.balance(text, 80, font);
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines) lines.push_back(line.characters);
        EXPECT_EQ(lines, wanted) << text;
    }
}

TEST_F(Drawing, ALabelShrinksToFitAndKnowsWhenItCannot) {
    Label& label = box(canvas(), "label", {0, 0}, {80, 24}).add<Label>();
    label.setText("0123456789");
    // Ten digits half as wide as they are tall fill the width of 80 at size 16: 10 * 8.
    EXPECT_EQ(label.textSize(), Vec2(80, 16));
    EXPECT_FALSE(label.overflows());
    label.setText("0123456789 0123456789");
    EXPECT_TRUE(label.overflows());
}

TEST_F(Drawing, ARigTurnsItsBonesQueuesClipsAndWearsSkins) {
    Rig& rig = canvas().addChild("arm").add<Rig>("arm");
    rig.completed.add(rig, [this](std::string clip) { log.push_back(clip); });
    EXPECT_EQ(drawnArea(), (Rect{{100, 0}, {110, 10}}));
    rig.play("raise", false);
    run(2);
    // `raise` is an alias of `lift`, which turns the root by 90 degrees. The corner (110, 10) goes
    // to (-10, 110), and the pose holds after the clip's one second.
    EXPECT_EQ(drawnArea(), (Rect{{-10, 100}, {0, 110}}));
    rig.setSkin("framed");
    EXPECT_THAT(drawnPages(), ElementsAre(1));

    rig.speed = 2;
    rig.play("lift", true);
    rig.queue("drop", true);
    // At double speed `lift` takes 0.5 s and `drop` 0.25 s. The queued clip takes over from the
    // looping one after a single round. At 0.95 s the second round of `drop` is 0.4 into the clip,
    // past the key at 0.2 that empties the slot, so nothing is drawn.
    run(0.95f);
    EXPECT_THAT(log, ElementsAre("raise", "lift", "drop"));
    EXPECT_TRUE(draw().empty());
}
