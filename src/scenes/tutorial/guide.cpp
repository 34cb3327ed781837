#include "scenes/tutorial/guide.hpp"

#include "framework/data/constants.hpp"
#include "scenes/kit/kit.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/highlight_mask.hpp"

namespace {

void addChef(Node& screen, GuidView& guide) {
    guide.m_Role = ui::group(screen, "role", {.at = {-630, -195}});
    ui::chef(*guide.m_Role, "chef", {.clip = "talk", .at = {-14, -120}, .unscaled = true});
    // From the top of her hat to below the screen, and from her elbow to her waving hand.
    guide.chefBody = ui::group(*guide.m_Role, "body", {.at = {-14, 45}, .size = {160, 300}});
}

/// A wide bubble beside the chef's head, and a narrow one above it for where the wide one cannot go.
void addBubble(Node& screen, GuidView& guide) {
    constexpr float captionY = -66, tallCaptionY = -90;
    const Vec2 caption{170, 32};
    Node& bubble = ui::group(screen, "des", {.size = {330, 112}}).setScale(0);
    guide.m_tip = bubble;
    guide.balloon = ui::image(bubble, "balloon", {.sprite = "UI/guide/bubble"});
    Node& tall = ui::image(bubble, "tall", {.sprite = "UI/guide/bubble_tall"}).hide();
    const auto shape = [&](Ref<Node> picture, Vec2 size, Vec2 text, float y, Vec2 tail) {
        const BalloonShape outline{Rect::around({}, size), Rect::around({0, y}, caption), tail};
        return BubbleShape{std::move(picture), outline, size, text, y};
    };
    guide.bubbleShapes = {shape(guide.balloon, {330, 112}, {296, 84}, captionY, {-174, -78}),
                          shape(tall, {250, 160}, {220, 124}, tallCaptionY, {-100, -112})};
    guide.mDescrib = ui::label(bubble, "Text", {.size = {296, 84}, .fontSize = 23}).label();
    guide.mTxtPanel =
        ui::image(bubble, "caption", {.sprite = "UI/kit/pill", .at = {0, captionY}, .size = caption}).hide();
    guide.mTxtPanel->idleMotion = IdleMotion{.pulse = 0.03f};
    ui::label(
        *guide.mTxtPanel, "Text",
        {.text = localised("Tap to continue", "点击继续"), .size = {154, 28}, .fontSize = 18, .ink = ui::Ink::Light});
}

}  // namespace

GuidView& addSpotlight(Node& screen) {
    screen.takesTouches = true;
    screen.add<qztUI::GuideHighlightMask>().color = Color::hex(0x1c0e14, 0.55f);
    auto& guide = screen.add<GuidView>();
    guide.isNeedChangPos = false;
    guide.delatTime = 0;
    // A tenth of the clip's size is added to the frame, which puts the frame on the edge of the hole.
    guide.mClip = ui::group(screen, "clip", {.size = {480, 480}});
    guide.xuxian = ui::image(screen, "Image", {.sprite = "UI/guide/frame"});
    guide.mArrow = ui::rig(screen, "arrow", {.rig = "guide_hand", .clip = "tap", .unscaled = true});
    ui::group(*guide.mArrow, "reach");
    return guide;
}

GuidView& addTalkingSpotlight(Node& screen) {
    GuidView& guide = addSpotlight(screen);
    guide.isNeedChangPos = true;
    addChef(screen, guide);
    addBubble(screen, guide);
    return guide;
}

Node& buildGuide(Node& parent) {
    Node& screen = ui::screen(parent, "guide");
    GuidView& guide = addTalkingSpotlight(screen);
    guide.tapAnywhere = ui::screen(screen, "continue").onTap(guide, &GuidView::click).hide();
    guide.tapAnywhere->get<Button>().interactable = false;
    return screen;
}
