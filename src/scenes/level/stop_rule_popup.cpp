#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"
#include "scenes/tutorial/guide.hpp"

namespace {

using ui::Ink;

Node& buildStopRulePopup(Node& parent) {
    Node& popup = ui::screen(parent, "highlight");
    addSpotlight(popup);
    ui::chef(popup, "role", {.at = {-250, -315}});
    Node& speech = ui::group(popup, "imgtxtbg", {.at = {90, -70}});
    Node& bubble = ui::image(speech, "Image", {.sprite = "UI/kit/bubble", .size = {440, 150}});
    ui::label(bubble, "Text", {.at = {0, 18}, .size = {400, 80}, .fontSize = 30});
    ui::label(bubble, "hint",
              {.text = localised("Tap to continue", "点击继续"), .at = {0, -44}, .fontSize = 18, .ink = Ink::Heading});
    ui::image(bubble, "tail", {.sprite = "UI/kit/bubble_tail", .at = {-225, -30}});
    return popup;
}

}  // namespace

void addStopRulePopup(Node& canvas, cantingView& view) {
    view.m_showTipFail = ui::screen(canvas, "stopRule").hide();
    // The highlight lets touches through its hole, and nothing under it may be used any more.
    view.m_showTipFail->onTap(view, &cantingView::hideFailTip);
    view.failTip = buildStopRulePopup;
}
