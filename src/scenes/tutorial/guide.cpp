#include "scenes/tutorial/guide.hpp"

#include "framework/data/constants.hpp"
#include "scenes/kit/kit.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/highlight_mask.hpp"

namespace {

void addChef(Node& screen, GuidView& guide) {
    guide.m_Role = ui::group(screen, "role", {.at = {-630, -195}});
    ui::chef(*guide.m_Role, "chef", {.clip = "talk", .at = {-14, -120}, .unscaled = true});
}

void addBubble(Node& screen, GuidView& guide) {
    Node& bubble = ui::group(screen, "des", {.size = {330, 112}}).setScale(0);
    guide.m_tip = bubble;
    guide.balloon = ui::image(bubble, "balloon", {.sprite = "UI/guide/bubble"});
    guide.mDescrib = ui::label(bubble, "Text", {.size = {296, 84}, .fontSize = 23}).label();
    guide.mTxtPanel = ui::image(bubble, "caption", {.sprite = "UI/kit/pill", .at = {0, -66}, .size = {170, 32}}).hide();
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

Node& buildGuide(Node& parent) {
    Node& screen = ui::screen(parent, "guide");
    GuidView& guide = addSpotlight(screen);
    guide.isNeedChangPos = true;
    addChef(screen, guide);
    addBubble(screen, guide);
    guide.tapAnywhere = ui::screen(screen, "continue").onTap(guide, &GuidView::click).hide();
    guide.tapAnywhere->get<Button>().interactable = false;
    return screen;
}
