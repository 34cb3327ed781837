/*
 * Tries the UI widgets one by one. Each test starts in an empty scene, hangs its own nodes on the
 * canvas, sets a widget's public fields and then steps or waits, because much of the work happens
 * in the frames that follow. Results are read back from the nodes and widgets: text, sprite name,
 * scale, position, number of children. Touches are given in canvas units, with the origin at the
 * centre and y pointing up.
 */
#include "engine/animator.hpp"
#include "engine/particles.hpp"
#include "engine/ui/dropdown.hpp"
#include "framework/debug/engine_probes.hpp"
#include "framework/framework_test.hpp"
#include "framework/widgets/camera_tour.hpp"
#include "framework/widgets/currency_burst.hpp"
#include "framework/widgets/custom_image.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/list_view.hpp"
#include "framework/widgets/movers.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/press_handlers.hpp"
#include "framework/widgets/tap_feedback.hpp"
#include "framework/widgets/test_shape.hpp"
#include "framework/widgets/tip_manager.hpp"
#include "scenes/kit/kit.hpp"

using testing::ElementsAre, testing::HasSubstr;

namespace {

class Widgets : public FrameworkTest {
protected:
    void SetUp() override { launchIntoEmptyScene(); }

    static Node& canvas() { return *engine().scene().canvas; }

    /// A hundred rows of 100 units in a view of 400.
    ScrollList& addList() {
        ScrollList& list =
            ui::scrollView(canvas(), "list", {.size = {300, 400}, .contentSize = {300, 400}}).add<ScrollList>();
        // The factory, the cell size and the row count have to be in place before reloadData,
        // which builds the cells from them.
        list.mCellItem = [](Node& parent) -> Node& { return ui::group(parent, "row", {.size = {300, 100}}); };
        list.mCellItemSize = {300, 100};
        list.mCellItemNum = 100;
        game.step();
        list.reloadData();
        return list;
    }
    // Asks for each index in turn and leaves out those without a cell, so the result is in
    // ascending order.
    static std::vector<int> shownRows(const ScrollList& list) {
        std::vector<int> rows;
        for (int i = 0; i < list.mCellItemNum; ++i) {
            if (list.getCellAtIdx(i)) rows.push_back(i);
        }
        return rows;
    }
};

TEST_F(Widgets, ALabelShowsItsKeyAndKeepsItsTextForABadOne) {
    CustomText& label = ui::label(canvas(), "caption", {.key = key_quxiao}).get<CustomText>();
    label.m_isChangeFont = true;
    label.m_englishFont = 17;
    Label& overwritten = ui::label(canvas(), "other", {.key = key_quxiao}).label();
    // Text set by code has to win over the key, although the frames that apply the key come later.
    overwritten.setText("12");
    game.step(2);
    EXPECT_EQ(label.fontSize, 17);
    EXPECT_EQ(overwritten.text(), "12");

    // A good key first, so that there is a text to keep when the bad one is refused.
    label.flushTextKey(key_guanbi);
    label.flushTextKey(TextKey_Idx_none);
    EXPECT_EQ(label.text(), "Close");
    EXPECT_THAT(game.log(), HasSubstr("caption->CustomText flushTextKey not found the textKey:TextKey_Idx_none"));
}

TEST_F(Widgets, AnImageSwapsEveryLanguageCodeInItsPath) {
    CustomImage& image = canvas().addChild("picture").add<CustomImage>();
    image.m_isLocationSprite = true;
    image.m_defaultanguage = qzt::res_Location_ch;
    // The swap is plain text replacement and needs no separator: the "ch" that ends "grech"
    // becomes "en", which gives "green".
    image.m_defaultImgpath = "UI/kit/button_grech";
    game.step();
    EXPECT_EQ(image.spriteName(), "UI/kit/button_green");
}

TEST_F(Widgets, AListKeepsOnlyAScreenfulOfRows) {
    ScrollList& list = addList();
    // The view covers 0 to 400, and row 4, which begins at 400, just touches its edge and is
    // counted.
    EXPECT_THAT(shownRows(list), ElementsAre(0, 1, 2, 3, 4));
    list.setOffSet(5050);
    EXPECT_THAT(shownRows(list), ElementsAre(50, 51, 52, 53, 54));
    // At offset 5050 the middle of the view is 5050 + 200 = 5250, which is also the middle of row
    // 52 (5200 to 5300).
    EXPECT_EQ(list.getCellAtIdx(52)->canvasRect().center(), Vec2(0, 0));
    list.setOffSet(130);
    EXPECT_THAT(shownRows(list), ElementsAre(1, 2, 3, 4, 5));
    // Five children after two jumps show that cells from earlier offsets do not pile up.
    EXPECT_EQ(list.content().childCount(), 5);
}

TEST_F(Widgets, ADragCancelsTheTapOnARow) {
    std::vector<int> tapped;
    ScrollList& list = addList();
    list.fcellTouched.add(list, [&](Node&, int index) { tapped.push_back(index); });
    // The view reaches from 200 down to -200, so row 1 lies between 100 and 0 and a tap at 50 hits
    // it. The drag then begins on row 2, between 0 and -100, and moves 30 units, which must not be
    // reported as a tap and must leave the row at its normal scale.
    game.tap(Vec2(0, 50));
    game.drag({0, -80}, {0, -50});
    EXPECT_THAT(tapped, ElementsAre(1));
    EXPECT_EQ(list.getCellAtIdx(2)->scale(), Vec3(1));
}

TEST_F(Widgets, APressIsReportedEvenByAButtonThatIsOff) {
    std::string heard;
    Node& node = ui::group(canvas(), "pad", {.size = {80, 80}});
    CustomButton& button = node.add<CustomButton>();
    button.interactable = false;
    button.onPointDown.add(node, [&] { heard += "down "; });
    button.onPointUp.add(node, [&] { heard += "up "; });
    // This delegate is heard last, after the release, and not at the moment of the press.
    node.add<PointDown>().m_delegate.add(node, [&] { heard += "ended"; });
    game.step();
    game.tap(Vec2(0, 0));
    EXPECT_EQ(heard, "down up ended");
}

TEST_F(Widgets, PressFeedbackSuspendsAnIdleAnimatorButNotABusyOne) {
    Node& node = canvas().addChild("pan");
    Animator& animator = node.add<Animator>();
    GlobeMethod::ClickDown(node);
    game.wait(0.2);
    // The press scales all three axes, so z is read here; the release below ends with z back at 1.
    EXPECT_FLOAT_EQ(node.scale().z, 1.1f);
    EXPECT_FALSE(animator.enabled());
    GlobeMethod::ClickUp(node, 0.05f, 1.1f, 0.5f);
    game.wait(0.2);
    EXPECT_EQ(node.scale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_TRUE(animator.enabled());

    // With doAnimOne called the node counts as busy, and cliick must leave its animator running.
    // There is no wait in between, so the check sees the effect of the call itself.
    anima& flags = node.add<anima>();
    flags.m_gm = node;
    flags.doAnimOne();
    GlobeMethod::cliick(node, 0.1f, 1.2f, 1);
    EXPECT_TRUE(animator.enabled());
}

TEST_F(Widgets, APopupReopenedWhileClosingStaysOpen) {
    const auto [root, body] = ui::dialog(canvas(), "popup", {});
    closePopup(root);
    game.wait(0.1);
    openPopup(root);
    // Long enough for the interrupted closing to have run out; if reopening did not cancel it, its
    // end would switch the root off here.
    game.wait(1);
    EXPECT_TRUE(root.active());
    closePopup(root);
    game.wait(1);
    EXPECT_FALSE(root.active());
}

TEST_F(Widgets, YesConfirmsOnceAndRemovesTheDialog) {
    tipManager& tips = canvas().add<tipManager>();
    // Builds the dialog on demand with a text and three buttons; with TIPBUT_YESNO, "sure" has to
    // be hidden.
    tips.m_textDialog = [](Node& parent) -> Node& {
        Node& dialog = parent.addChild("dialog");
        ui::label(dialog.addChild("bg").addChild("tip"), "Text", {});
        for (const char* name : {"sure", "no", "yes"}) ui::button(dialog, name, {});
        return dialog;
    };
    std::vector<int> confirmed;
    tips.m_eventNum = 8;
    tips.m_levaEventInt = {tips, [&](int number) { confirmed.push_back(number); }};
    tips.showAnim("Sure?", tips.TIPBUT_YESNO, tips.ANIM_ENTER_MOVEY, tips.LEAVE_SCALE);
    game.wait(1);
    EXPECT_FALSE(game.visible("sure"));
    game.tap("yes");
    // Comes while the dialog is already leaving, and must not add a second 8 to the list.
    game.tap("yes");
    game.wait(1);
    EXPECT_THAT(confirmed, ElementsAre(8));
    EXPECT_FALSE(tips.m_dialog);
}

TEST_F(Widgets, OneCurrencyBurstRunsAtATimeAndEndsAtItsTarget) {
    Node& node = canvas().addChild("burst");
    UICurrencyCollect& burst = node.add<UICurrencyCollect>();
    burst.sprite = incoType::coinIco;
    game.step();
    const Vec3 counter(300, 200, 0);
    burst.BoombToCollectCurrency(999, counter);
    // Ignored, since a burst is running: the count stays at the five icons that 999 gives.
    burst.BoombToCollectCurrency(5000, counter);
    EXPECT_EQ(game.nodes("icon").size(), 5u);
    burst.StopAni();

    burst.BoombToCollectCurrency(1000, counter);
    // Exactly 20 also shows that StopAni removed the five icons of the stopped burst.
    EXPECT_EQ(game.nodes("icon").size(), 20u);
    Vec3 last;
    // The position is read before each step, so last keeps where the icon was in the final frame
    // of play. The limit of 600 frames ends the loop if the burst never does.
    for (int frame = 0; frame < 600 && burst.isPlaying(); ++frame, game.step())
        last = game.nodes("icon")[0]->worldPosition();
    EXPECT_LT(lengthOf(last - counter), 0.01f);
    EXPECT_EQ(node.childCount(), 0);
}

TEST_F(Widgets, CurvesPassThroughTheirKeysAndDriveAMover) {
    const AnimationCurve generated = TestGc::CreateAnimationCurve();
    // At time 36 the curve gives sin(36 - 31); a negative time gives 0.
    EXPECT_FLOAT_EQ(generated.evaluate(31 + 5), std::sin(5.f));
    EXPECT_FLOAT_EQ(generated.evaluate(-3), 0);

    AboutAnimationCurve& mover = canvas().addChild("mover").add<AboutAnimationCurve>();
    // Two keys with slope 1 make a straight line whose value equals the time up to 10. With a rate
    // of 4, x is therefore four times the engine's time. The scale stays 1, although CurveScale
    // holds the same line.
    mover.CurvePosition_X = mover.CurvePosition_Y = mover.CurveScale = AnimationCurve{{{0, 0, 1, 1}, {10, 10, 1, 1}}};
    mover.Position_rateX = 4;
    game.wait(2);
    EXPECT_NEAR(mover.node().position().x, 4 * engine().time(), 0.01);
    EXPECT_EQ(mover.node().scale(), Vec3(1));
}

TEST_F(Widgets, SpaceMovesTheCameraOnAndTheFirstViewpointLightsEverything) {
    AnimateCamera& camera = canvas().addChild("camera").add<AnimateCamera>();
    camera._dropdown = ui::dropdown(canvas(), "views", {"all", "one"}, {.size = {200, 40}}).get<Dropdown>();
    // Same order as the dropdown's entries. Space goes from entry 0 to entry 1, and the second
    // Space wraps round to entry 0.
    camera._cameraPositions = {canvas().addChild("all"), canvas().addChild("one").setX(100).setRotation(40)};
    for (int i = 0; i < 2; ++i) camera._systems.emplace_back(canvas().addChild("fire").add<Particles>(ParticleStyle()));
    game.step();
    game.key(Key::Space);
    game.wait(15);
    EXPECT_NEAR(camera.node().position().x, 100, 0.1);
    EXPECT_NEAR(camera.node().rotation().z, 40, 0.1);
    // Viewpoint 1 plays system 0 alone, so the systems are offset by one from the viewpoints;
    // viewpoint 0 has none of its own and plays them all.
    EXPECT_TRUE(camera._systems[0]->playing() && !camera._systems[1]->playing());
    game.key(Key::Space);
    EXPECT_TRUE(camera._systems[1]->playing());
}

TEST_F(Widgets, TheTestShapeIsDrawnAsTwoTriangles) {
    canvas().addChild("shape").add<chonghui>();
    game.step();
    DrawList list;
    engine().draw(list, Rect{{0, 0}, canvasSize});
    ASSERT_EQ(list.batches().size(), 1u);
    // Four corners are shared by two triangles, 0-1-2 and 2-3-0, which meet along the diagonal
    // from 0 to 2.
    EXPECT_THAT(list.batches()[0].indices, ElementsAre(0, 1, 2, 2, 3, 0));
}

}  // namespace
