#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"
#include "scenes/tutorial/guide.hpp"
#include "tutorial/guide_overlay.hpp"

namespace {

Node& buildStopRulePopup(Node& parent) {
    Node& popup = ui::screen(parent, "highlight");
    addTalkingSpotlight(popup).mTxtPanel->show();
    return popup;
}

}  // namespace

void addStopRulePopup(Node& canvas, cantingView& view) {
    view.m_showTipFail = ui::screen(canvas, "stopRule").hide();
    // The highlight lets touches through its hole, and nothing under it may be used any more.
    view.m_showTipFail->onTap(view, &cantingView::hideFailTip);
    view.failTip = buildStopRulePopup;
}
