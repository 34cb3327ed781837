/*
 * Builds the daily task dialog as a tree of nodes and ties it to a dailyTestView on the dialog's
 * body. buildDailyTasks adds that view first, then runs the helpers for the task rows, the chest,
 * the countdown and two popups. Helpers that take the view store nodes in its fields and bind taps
 * to its methods, so the view has to exist before they run. The prize card and the booster popup
 * start hidden.
 */
#include "rewards/daily_tasks.hpp"

#include <fmt/format.h>

#include "framework/profile/saved_profile.hpp"
#include "scenes/rewards/parts.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/shop/shop.hpp"

namespace {

// Slots count from 0 and step down by 100 units: slot 0 sits at y 150, slot 1 at 50, slot 2 at
// -50. The cards are 94 high, which leaves a gap of 6, so change the height and the step together.
void addRow(Node& rows, int slot) {
    Node& row = ui::card(rows, fmt::format("task{}", slot), {0, 150 - float(slot) * 100}, {590, 94});
    ui::label(row, "des", {.at = {-68, 25}, .size = {316, 28}, .fontSize = 21, .align = Align::Left});

    // The rest of the row hangs from its star.
    Node& star = ui::icon(row, "star", "UI/icon/star_empty", {-259, 1}, 52);
    ui::label(star, "Text",
              {.at = {191, 1}, .size = {316, 22}, .fontSize = 16, .ink = ui::Ink::Heading, .align = Align::Left});
    Node& bar = ui::bar(star, "Slider", {.at = {186, -25}, .size = {306, 24}});
    ui::label(bar, "num", {.fontSize = 16, .ink = ui::Ink::Light});
    ui::card(star, "plate", {388, 0}, {70, 74}, "UI/kit/card_light");
    Node& reward = ui::icon(star, "reward", "UI/other/coin", {388, 10}, 44);
    ui::label(reward, "num", {.at = {0, -30}, .fontSize = 20, .ink = ui::Ink::Light});

    // One place for both buttons and the done mark, which stand for different states of a task.
    // All three are built visible, so whatever sets the state of a row has to hide the others.
    const Vec2 at{488, -1}, size{112, 52};
    ui::button(star, "go", {.key = key_quwancheng, .at = at, .size = size, .look = ui::Look::Gold});
    Node& claim = ui::button(star, "but", {.key = key_lingqu, .at = at, .size = size});
    claim.idleMotion = IdleMotion{.pulse = 0.03f};
    parts::doneMark(star, "com", at);
}

void addChest(Node& body, dailyTestView& view) {
    Node& card = ui::card(body, "chestCard", {302, 38}, {206, 294}, "UI/kit/card_gold");
    ui::label(card, "des", {.key = key_wanchengrenwuhuojiang, .at = {0, 110}, .size = {180, 50}, .fontSize = 19});
    ui::image(card, "glow", {.sprite = "UI/kit/glow", .at = {0, 20}, .size = {190, 170}});
    Node& chest = ui::pictureButton(card, "chest", {.sprite = "UI/view/ui/task_0", .at = {0, 24}});
    ui::label(chest, "count", {.at = {0, -128}, .fontSize = 36, .ink = ui::Ink::Light});
    view.m_tarImage = chest.onTap(view, &dailyTestView::getGift).image();
    ui::counter(card, "worth", "UI/icon/gem", {6, -56}, 92)
        .child("num")
        .label()
        .setNumber(dailyTestView::chestDiamonds);
    parts::videoButton(card, "btn_ad", parts::doubleCaption(), {0, -108}, {172, 52})
        .onTap(view, &dailyTestView::watchAdForReward);

    // Shares its spot with the video button, 2 units higher, so the two are alternatives.
    parts::doneMark(card, "claimed", {0, -106});

    // Has the same centre as the chest picture, so the open chest lands on the closed one. view.tx
    // is this group, not the prize card that addChestPrize names "tx".
    view.tx = ui::group(card, "opening", {.at = {0, 24}});
    parts::halo(*view.tx, {0, 0}, 230);
    ui::image(*view.tx, "open", {.sprite = "UI/rewards/chest_full"}).idleMotion =
        IdleMotion{.pulse = 0.05f, .sway = 4, .period = 0.4f};
}

void addCountdown(Node& body, dailyTestView& view) {
    Node& card = ui::card(body, "countdown", {302, -162}, {206, 94});
    ui::label(card, "caption", {.key = key_shuaxinshengyushijian, .at = {0, 22}, .size = {180, 28}, .fontSize = 20});
    view.m_timeTxt = ui::counter(card, "time", "UI/icon/clock", {6, -15}, 150).child("num").label();
}

void addChestPrize(Node& body) {
    Node& prize = ui::card(body, "tx", {0, 0}, {340, 340}, "UI/kit/panel").hide();
    // Reads the same constant as the "worth" counter in addChest, so both show one amount.
    ui::label(prize, "num",
              {.text = fmt::format("+{}", dailyTestView::chestDiamonds),
               .at = {0, -104},
               .fontSize = 60,
               .ink = ui::Ink::Gold});
    parts::halo(prize, {0, 20}, 280);
    ui::image(prize, "gems", {.sprite = "UI/rewards/gems", .at = {0, 20}, .scale = 1.6f});
}

void addBoosterPopup(Node& body, dailyTestView& view) {
    // Hiding the dim hides the panel inside it too. Its two buttons lead to different methods:
    // confirm to getReward, close to hiePawn.
    Node& popup = ui::dim(body, "tip", 0.45f).hide();
    Node& tip = ui::panel(popup, "smallTip", {.title = key_huodejiangli, .size = {420, 350}});
    parts::halo(tip, {0, 52}, 190);
    ui::icon(tip, "icon", "UI/view/daoju/dj_0", {0, 58}, 104);
    ui::label(tip, "num", {.at = {0, -10}, .fontSize = 32, .ink = ui::Ink::Light});
    ui::label(tip, "tip", {.at = {0, -52}, .size = {360, 32}});
    ui::button(tip, "confirm", {.key = key_lingqu, .at = {0, -112}, .size = {180, 56}})
        .onTap(view, &dailyTestView::getReward);
    ui::closeButton(tip).onTap(view, &dailyTestView::hiePawn);
}

}  // namespace

Node& buildDailyTasks(Node& map) {
    const auto [root, body] =
        ui::dialog(map, "dailyTasks", {.title = key_meirirenwu, .at = {0, -22}, .size = {870, 484}});
    dailyTestView& view = body.add<dailyTestView>();
    view.m_moneyItem = buildCoinBurst;
    view.m_RmbItem = buildDiamondBurst;
    // The return type is spelled out because a lambda without it would return a Node by value
    // instead of a reference to the icon in the tree.
    view.m_flyingDiamond = [](Node& parent) -> Node& { return ui::icon(parent, "flying", "UI/icon/gem", {0, 0}); };
    // Has to be set before the loop, which dereferences it for each row.
    view.m_dailyTaskPance = ui::group(body, "rows", {.at = {-110, -12}});
    for (int slot = 0; slot < SavedProfile::dailyTaskSlots; ++slot) addRow(*view.m_dailyTaskPance, slot);
    addChest(body, view);
    addCountdown(body, view);
    ui::closeButton(body).onTap(view, &dailyTestView::close);
    addChestPrize(body);
    addBoosterPopup(body, view);
    // Takes the view as a GoalScreen and hangs the tip from that component's node.
    parts::addLockedTip(view);
    return root;
}
