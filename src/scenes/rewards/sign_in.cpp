/*
 * Builds the sign-in calendar and the gift window that opens over it, both driven by one
 * dailyReportView. addCalendar creates the hidden calendar and fills it with the greeting, the
 * gift card, the row of days, the bottom buttons and the window. Along the way each helper stores
 * in the view the nodes and texts it will change later. Rewards come from PlayerManager through
 * giftOf, so the day row, the card and the window show the same gifts.
 */
#include <fmt/format.h>

#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/widgets/custom_text.hpp"
#include "rewards/sign_in.hpp"
#include "scenes/rewards/parts.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/shop/shop.hpp"

namespace {

Reward giftOf(int dayIndex) {
    // Indexes here count from 0 but signInReward counts days from 1, so index 0 asks for day 1.
    return PlayerManager::signInReward(dayIndex + 1);
}

/// The gifts of all seven days in one place, of which the rules show one.
void addGifts(Node& parent, Vec2 at, float size) {
    // All prizes lie on top of each other at {0, 0} and are built visible, named "0", "1" and so
    // on by day index. Whoever shows a gift has to hide the rest.
    Node& gifts = ui::group(parent, "icon", {.at = at});
    for (int i = 0; i < SavedProfile::signInDays; ++i) {
        const Reward gift = giftOf(i);
        Node& prize = parts::prize(gifts, std::to_string(i), gift, {0, 0}, size);
        // Sits below the amount that parts::prize adds: at size 100 the amount is at y -63.6 and
        // the name at -92. Any kind that is not a booster gets the word for coins.
        ui::label(prize, "name",
                  {.text = isBooster(gift.kind) ? djName::booster(gift.kind) : textOf(key_jinbi),
                   .at = {0, -size / 2 - 42},
                   .fontSize = 20});
    }
}

void addDay(Node& days, int index) {
    // Names count from 1, places from 0. Index 3 is the middle at x 0, index 0 is at -318 and
    // index 6 at 318, so another number of days would put the row off centre.
    Node& day = ui::image(days, fmt::format("day{}", index + 1),
                          {.sprite = "UI/rewards/page", .at = {float(index - 3) * 106, 0}});
    // The highlight for the current day, grouped so that it can be switched as one. It comes
    // before the name and the gift so that those stay on top of it.
    Node& today = ui::group(day, "yesget");
    ui::card(today, "frame", {0, -1}, {108, 128}, "UI/kit/rounded").image().color = Color::hex(0xffc933);
    ui::image(today, "page", {.sprite = "UI/rewards/page_today"});
    ui::rays(today, "rays", {0, -12}, 84);
    // Adds the index to the key of the first day, so the keys of the days must stay consecutive
    // and in order in TextKey_Idx.
    ui::label(day, "name",
              {.key = TextKey_Idx(key_diyitian + index),
               .at = {0, 39},
               .size = {86, 26},
               .fontSize = 19,
               .ink = ui::Ink::Light});
    parts::prize(day, "gift", giftOf(index), {0, -6}, 48);
    ui::rig(day, "ske", {.rig = "sign_in_tick", .clip = "gou2", .at = {14, -10}, .loop = false});
}

void addGiftCard(Node& window, dailyReportView& view) {
    Node& card = ui::card(window, "reward", {250, 88}, {230, 196}, "UI/kit/card_gold");
    // The whole card can be tapped and does the same as the bonus button in addCalendar.
    card.onTap(view, &dailyReportView::showGetRewardTip);
    parts::halo(card, {0, 6}, 150);
    addGifts(card, {0, 12}, 76);
    view.m_rewardTxt =
        ui::label(card, "caption",
                  {.key = key_jinrijiangli, .at = {0, 74}, .size = {210, 30}, .fontSize = 24, .ink = ui::Ink::Gold})
            .get<CustomText>();
}

void addGreeting(Node& window, dailyReportView& view) {
    ui::image(window, "shadow", {.sprite = "UI/kit/shadow", .at = {-280, -4}});
    view.ske = ui::chef(window, "chef", {.at = {-280, -4}, .scale = 0.62f}).rig();
    Node& bubble = ui::card(window, "bubble", {-46, 112}, {300, 104}, "UI/kit/bubble");
    ui::image(bubble, "tail", {.sprite = "UI/kit/bubble_tail", .at = {-156, 0}});
    view.m_messageTip =
        ui::label(bubble, "message", {.key = key_huanyinghuilailingqujiangli, .size = {260, 84}, .fontSize = 25})
            .get<CustomText>();
}

void addRewardWindow(Node& calendar, dailyReportView& view) {
    const auto [popup, body] = ui::dialog(calendar, "giftWindow", {.title = key_jinrijiangli, .size = {420, 350}});
    parts::halo(body, {0, 50}, 200);
    addGifts(body, {0, 58}, 100);
    // "get" and "hasget" share one place and stand for the gift before and after it is claimed.
    // Both are built visible, and the video button in either leads to watchAddDj.
    Node& get = ui::group(body, "get", {.at = {0, -110}});
    ui::button(get, "btn_claim", {.key = key_get_directly, .at = {-90, 0}, .size = {168, 56}})
        .onTap(view, &dailyReportView::getRewardForBut);
    parts::videoButton(get, "btn_twice", parts::doubleCaption(), {90, 0}, {168, 56})
        .onTap(view, &dailyReportView::watchAddDj);
    Node& taken = ui::group(body, "hasget", {.at = {0, -110}});
    ui::label(taken, "claimed", {.key = key_yilingqu, .fontSize = 26, .ink = ui::Ink::Heading});
    parts::videoButton(taken, "btn_again", parts::againCaption(), {0, 0}, {220, 56})
        .onTap(view, &dailyReportView::watchAddDj);
    // Starts hidden, so the window has no way to be closed from here until this button is shown.
    ui::closeButton(body).onTap(view, &dailyReportView::hieRewardPawn).hide();
    view.m_rewardGm = popup.hide();
}

}  // namespace

void addCalendar(Node& parent, dailyReportView& view) {
    // Hidden from the start; everything added below it stays out of sight with it.
    Node& calendar = ui::dim(parent, "dailyReward").hide();
    Node& window = ui::panel(calendar, "rewardView", {.title = key_denglujiangli, .at = {0, -22}, .size = {810, 484}});
    addGreeting(window, view);
    addGiftCard(window, view);
    view.m_dailyRewardPawn = ui::group(window, "days", {.at = {0, -82}});
    for (int i = 0; i < SavedProfile::signInDays; ++i) addDay(*view.m_dailyRewardPawn, i);

    constexpr float y = -183;
    // The places of the three buttons at this height overlap: this one spans x -80 to 80, the
    // double button 5 to 175 and the bonus button 95 to 265. They cannot all be shown without
    // being moved.
    Node& get = ui::button(window, "btn_get", {.key = key_get_directly, .at = {0, y}, .size = {160, 56}});
    // Relies on the button keeping its caption in a child named "Text" that carries a CustomText.
    view.m_getButTxt = get.onTap(view, &dailyReportView::getButClick).child("Text").get<CustomText>();
    parts::videoButton(window, "btn_double", parts::doubleCaption(), {90, y}, {170, 56});
    ui::button(
        window, "btn_bonus",
        {.key = key_extra_reward, .at = {180, y}, .size = {170, 56}, .look = ui::Look::Gold, .icon = "UI/icon/gift"})
        .onTap(view, &dailyReportView::showGetRewardTip);
    addRewardWindow(calendar, view);
    view.m_dailyPancel = calendar;
    view.m_coinPre = buildCoinBurst;
}
