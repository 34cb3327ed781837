/*
 * Assembles small groups of ui nodes under a parent that the caller passes in. Most builders
 * return the new group or button so that the caller can go on to bind taps or hide it, while
 * countdownCover returns the label whose text changes. The two caption functions supply the texts
 * for videoButton.
 */
#include "scenes/rewards/parts.hpp"

#include "framework/data/constants.hpp"
#include "rewards/goal_screen.hpp"

namespace parts {

Node& prize(Node& parent, std::string name, Reward reward, Vec2 at, float size) {
    Node& node = ui::group(parent, std::move(name), {.at = at});
    ui::icon(node, "icon", qzt::Globle::getIconPathByItemType(reward.kind), {0, 0}, size);
    // Text grows with the icon and stays just under it: size 48 gives a font of 21.52 and puts the
    // label at y -32.6.
    const float fontSize = 10 + size * 0.24f;
    ui::label(node, "num",
              {.text = std::to_string(reward.amount),
               .at = {0, -size / 2 - fontSize * 0.4f},
               .fontSize = fontSize,
               .ink = ui::Ink::Light});
    return node;
}

Node& halo(Node& parent, Vec2 at, float size) {
    Node& node = ui::group(parent, "halo", {.at = at});
    ui::rays(node, "rays", {0, 0}, size);
    // The glints are scaled against a halo of 130, so a size of 230 gives about 1.77.
    ui::rig(node, "glints", {.rig = "fx_twinkle", .clip = "animation", .scale = size / 130});
    return node;
}

Node& videoButton(Node& parent, std::string name, std::string text, Vec2 at, Vec2 size) {
    return ui::button(parent, std::move(name),
                      {.text = std::move(text), .at = at, .size = size, .look = ui::Look::Blue, .icon = ui::videoMark});
}

Label& countdownCover(Node& button) {
    // The cover is a sibling of the button, not a child, so the button needs a parent and hiding
    // it leaves the cover in place. Position and size are read once; a later move of the button is
    // not followed.
    Node& cover = ui::card(*button.parent(), "cover", button.anchoredPosition(), button.size(), "UI/kit/button_grey");
    cover.takesTouches = true;
    ui::icon(cover, "clock", "UI/icon/clock", {-58, 3});
    return ui::label(cover, "time", {.at = {22, 3}, .fontSize = 28, .ink = ui::Ink::Light}).label();
}

Node& doneMark(Node& parent, std::string name, Vec2 at) {
    Node& mark = ui::group(parent, std::move(name), {.at = at});
    ui::icon(mark, "tick", "UI/icon/tick", {-36, 0}, 36);
    ui::label(mark, "Text", {.key = key_yiwancheng, .at = {22, 0}, .size = {72, 30}, .ink = ui::Ink::Heading});
    return mark;
}

// The tip hangs from the screen's own node and is hidden as a whole once its children are in
// place. The ok button leads to the screen's closeTip.
void addLockedTip(GoalScreen& screen) {
    Node& tip = ui::group(screen.node(), "smallTip");
    // The whole tip grows from nothing, so its shade is large enough to cover the canvas almost at once.
    ui::dim(tip, "shade", 0.45f).setSize(canvasSize * 12.f);
    Node& body = ui::panel(tip, "body", {.title = key_tishi, .size = {400, 270}});
    ui::icon(body, "lock", "UI/icon/lock", {0, 56}, 60);
    ui::label(body, "Text", {.key = key_dangqiancantingweijiesuo, .at = {0, -4}, .size = {340, 50}});
    ui::button(body, "ok", {.key = key_haode, .at = {0, -72}}).onTap(screen, &GoalScreen::closeTip);
    tip.hide();
}

std::string doubleCaption() {
    return localised("Double", "双倍领取");
}

std::string againCaption() {
    return localised("Claim Again", "再领一份");
}

}  // namespace parts
