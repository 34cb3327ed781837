/*
 * Builds the achievements screen: a dialog with a scrolling list of rows, and a popup for the
 * reward over it. The list is given buildRow as a function, together with the size of a row, for
 * its cells. The chengjiuView component on the dialog's body holds the list and the functions that
 * build the bursts of coins and diamonds.
 */
#include "rewards/achievements.hpp"

#include "framework/data/constants.hpp"
#include "framework/widgets/list_view.hpp"
#include "scenes/rewards/parts.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/shop/shop.hpp"

namespace {

const Vec2 rowSize{690, 92};

Node& buildRow(Node& list) {
    Node& row = ui::group(list, "row", {.size = rowSize});
    // Six less than the row, so that a gap of 6 stays between cards one above the other.
    ui::card(row, "card", {0, 0}, rowSize - Vec2(0, 6));
    ui::image(row, "pai", {.sprite = "UI/view/success/success_0", .at = {-298, 1}});
    ui::label(row, "des", {.at = {-66, 20}, .size = {372, 38}, .fontSize = 19, .align = Align::Left});
    Node& bar = ui::bar(row, "Slider", {.at = {-117, -17}, .size = {270, 26}});
    ui::label(bar, "Text", {.fontSize = 17, .ink = ui::Ink::Light});
    Node& stars = ui::group(row, "star", {.at = {70, -16}});
    // The three stars share one name, so they can be told apart just by their order in the group.
    for (float x : {-30.f, 0.f, 30.f}) ui::icon(stars, "tier", "UI/icon/star_empty", {x, 0}, 30);

    ui::card(row, "plate", {166, 1}, {70, 70}, "UI/kit/card_light");
    Node& reward = ui::icon(row, "reward", "UI/other/coin", {166, 10}).setScale(1.25f);
    ui::label(reward, "Text", {.at = {0, -22}, .fontSize = 16, .ink = ui::Ink::Light});

    // Four things stand at this place: two plain buttons, the video button and the done mark. They
    // overlap unless the state of the row leaves one of them visible.
    const Vec2 at{274, 0}, size{122, 52};
    ui::button(row, "get", {.key = key_lingqu, .at = at, .size = size}).idleMotion = IdleMotion{.pulse = 0.03f};
    ui::button(row, "noGet", {.key = key_quwancheng, .at = at, .size = size, .look = ui::Look::Gold});
    parts::videoButton(row, "btn_ad", localised("Bonus", "再领"), at, size);
    parts::doneMark(row, "pas", at);
    return row;
}

ScrollList& addList(Node& body) {
    Node& view = ui::scrollView(
        body, "list", {.at = {-9, -10}, .size = {rowSize.x, 358}, .contentSize = {rowSize.x, 0}, .scrollbar = true});
    ScrollList& list = view.add<ScrollList>();
    list.mCellItem = buildRow;
    list.mCellItemSize = rowSize;
    list.mShowClickEft = false;
    return list;
}

void addRewardPopup(Node& root) {
    Node& popup = ui::dim(root, "adTipPanel", 0.45f).hide();
    Node& body = ui::panel(popup, "smallTip", {.title = key_huodejiangli, .size = {420, 330}});
    parts::halo(body, {0, 36}, 200);
    ui::image(body, "icon", {.sprite = "UI/other/coin", .at = {0, 44}, .scale = 2});
    ui::label(body, "txt_num", {.at = {0, -30}, .fontSize = 34, .ink = ui::Ink::Light});
    ui::button(body, "btn_get", {.key = key_get_directly, .at = {-90, -100}, .size = {168, 56}});
    parts::videoButton(body, "btn_ad", parts::doubleCaption(), {90, -100}, {168, 56});
    ui::closeButton(body, "btn_close");
}

}  // namespace

Node& buildAchievements(Node& map) {
    // It starts at offScreenY and is not hidden, so it comes into view by being moved.
    const auto [root, body] = ui::dialog(
        map, "achievementsView", {.title = key_chengjiu, .at = {0, chengjiuView::offScreenY}, .size = {770, 440}});
    chengjiuView& view = body.add<chengjiuView>();
    view.m_listView = addList(body);
    view.m_coinPr = buildCoinBurst;
    view.m_rmbPr = buildDiamondBurst;
    ui::closeButton(body).onTap(view, &chengjiuView::close);
    parts::addLockedTip(view);
    // Added to the root after the body, so the popup and its shade lie over the dialog.
    addRewardPopup(root);
    return root;
}
