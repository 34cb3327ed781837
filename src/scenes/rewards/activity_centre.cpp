/*
 * Builds the activity centre: a lucky wheel, gifts for time played and an event with goals for
 * points, plus a popup for the prize won. One activeViewManager on the root takes the taps and
 * holds the parts that change, so it is made before the panels. The panels and the popup start
 * hidden. The marks and tips of gifts and goals are kept in vectors, where their position is their
 * index, so they must be built in order.
 */
#include "rewards/activity_centre.hpp"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/ui/slider.hpp"
#include "framework/data/constants.hpp"
#include "scenes/rewards/parts.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/shop/shop.hpp"

namespace {

/// The tallest panel whose ribbon leaves the counters of coins and diamonds in sight; a taller one is made smaller.
constexpr float tallestPanel = 442;

Node& addPanel(activeViewManager& centre, std::string name, std::string title, Vec2 size) {
    // The wheel, 492 high, shrinks to about 0.9 of its size and the event, 470 high, to about
    // 0.94; the gifts at 400 stay as they are.
    const float scale = std::min(1.f, tallestPanel / size.y);
    Node& panel = ui::panel(centre.node(), std::move(name), {.titleText = std::move(title), .size = size});
    panel.setScale(scale);
    // The inverse scale cancels the panel's, so the close button is equally large on each panel.
    ui::closeButton(panel).setScale(1 / scale).onTap(centre, &activeViewManager::hideTransform);
    return panel.hide();
}

/// A group at the hub whose up points through a sector. Turning the disc by the sector's angle brings it to the top.
Node& addSpoke(Node& face, int index) {
    const choujiang& sector = wheelSectors.at(index);
    // Sector angles run clockwise from the top and rotation runs the other way, hence the minus: a
    // sector from 40 to 80 degrees has its middle at 60 and its spoke at -60. Turning the disc by
    // 60 then brings it upright.
    return ui::group(face, std::to_string(index)).setRotation(-(sector.minAngle + sector.maxAngle) / 2);
}

// Both faces use the same spokes, so the angle at which the disc stops picks the same sector on
// either. Showing one and hiding the other changes the prizes without touching the turn.
void addFaces(Node& disc) {
    const Vec2 prizeAt{0, 121};
    Node& normal = ui::group(disc, "Normal");
    Node& diamonds = ui::group(disc, "AllDiamond").hide();
    for (int i = 0; i < std::ssize(wheelSectors); ++i) {
        parts::prize(addSpoke(normal, i), "prize", wheelSectors[i].prize, prizeAt, 50);
        Node& spoke = addSpoke(diamonds, i);
        // Two slice pictures take turns, so an even number of sectors is needed to keep neighbours
        // different where the circle closes.
        ui::image(spoke, "slice", {.sprite = fmt::format("UI/wheel/diamond_slice_{}", i % 2), .at = {0, 95}});
        parts::prize(spoke, "prize", {DAOJU_RMB, wheelSectors[i].diamonds}, prizeAt, 50);
    }
}

void addBulbs(Node& disc) {
    constexpr int bulbs = 16;
    for (int i = 0; i < bulbs; ++i) {
        // Half a step of 22.5 degrees puts the first bulb at 11.25, so none stands right at the
        // top. Sine gives x and cosine y, so the angle counts clockwise from there.
        const float angle = (float(i) + 0.5f) * 2 * std::numbers::pi_v<float> / bulbs;
        Node& bulb =
            ui::image(disc, "bulb", {.sprite = "UI/wheel/bulb", .at = 172.f * Vec2(std::sin(angle), std::cos(angle))});
        bulb.idleMotion = IdleMotion{.pulse = 0.45f, .period = 0.9f, .phase = float(i % 2) / 2};
    }
}

void addDisc(Node& panel, activeViewManager& centre) {
    const Vec2 hub{-160, -9};
    ui::image(panel, "stand", {.sprite = "UI/wheel/stand", .at = hub + Vec2(0, -176)});
    // The faces and bulbs are children of the disc and turn with it. The hub and the pointer
    // belong to the panel, so they stay still and, being added later, lie over the disc.
    centre.m_rotateGm = ui::image(panel, "bg", {.sprite = "UI/wheel/disc", .at = hub});
    addFaces(*centre.m_rotateGm);
    addBulbs(*centre.m_rotateGm);
    ui::image(panel, "hub", {.sprite = "UI/wheel/hub", .at = hub});
    ui::image(panel, "pointer", {.sprite = "UI/wheel/pointer", .at = hub + Vec2(0, 177)});
}

void addTeaser(Node& panel, float x) {
    ui::card(panel, "teaser", {x, 62}, {290, 236}, "UI/kit/card_gold");
    parts::halo(panel, {x, 84}, 170);
    ui::image(panel, "gems", {.sprite = "UI/rewards/gems", .at = {x, 84}, .scale = 1.2f});
    ui::label(panel, "headline",
              {.text = localised("Diamond Spin", "钻石转盘"), .at = {x, 152}, .fontSize = 28, .ink = ui::Ink::Gold});
    // The rules take the explanation away for the last spin, which uncovers this line.
    ui::label(panel, "ready",
              {.text = localised("Every prize is diamonds!", "奖品全是钻石！"),
               .at = {x, -10},
               .size = {256, 40},
               .fontSize = 24});
    // Must come after the line "ready": this card spans heights from -44 to 28 and so covers that
    // line, which spans -30 to 10.
    Node& explanation = ui::card(panel, "Text", {x, -8}, {274, 72}, "UI/kit/card_light");
    ui::label(
        explanation, "line",
        {.text = localised("Spin four times, and the fifth spin pays diamonds!", "转满四次后，\n第五次必得钻石！"),
         .at = {0, 1},
         .size = {250, 58},
         .fontSize = 20});
}

void addWheel(activeViewManager& centre) {
    Node& panel = addPanel(centre, "wheel", localised("Lucky Wheel", "幸运转盘"), {780, 492});
    constexpr float x = 204;
    addDisc(panel, centre);
    addTeaser(panel, x);
    centre.m_shengyu =
        ui::label(panel, "progress", {.at = {x, -92}, .size = {296, 34}, .ink = ui::Ink::Heading}).label();
    Node& spin = ui::button(
        panel, "spin",
        {.key = key_mianfeichoujiang, .at = {x, -160}, .size = {230, 68}, .icon = ui::videoMark, .fontSize = 28});
    centre.m_starBut = spin.onTap(centre, &activeViewManager::watchStartRotate).get<Button>();
    centre.m_textRotateTime = parts::countdownCover(spin);
}

/// It stands beside the wheel, so that the pointer stays in view.
void addPrizePopup(activeViewManager& centre) {
    const auto [popup, body] =
        ui::dialog(centre.node(), "prizeTip",
                   {.titleText = localised("You Won!", "中奖啦！"), .at = {200, -14}, .size = {326, 404}});
    Node& prize = parts::prize(body, "prize", {DAOJU_COIN, 0}, {0, 50}, 112);
    // Index 0 puts the prize behind the other parts of the body, and then the halo behind the
    // prize's own picture.
    prize.setSiblingIndex(0);
    parts::halo(prize, {0, -6}, 220).setSiblingIndex(0);
    ui::label(body, "name", {.at = {0, -66}, .size = {280, 34}, .fontSize = 26, .ink = ui::Ink::Heading});

    // This group and the next share a place. The other starts hidden, so swapping them is the step
    // from an offered prize to a claimed one.
    centre.m_get = ui::group(body, "get", {.at = {0, -120}});
    ui::button(*centre.m_get, "btn_get", {.key = key_lingqu, .size = {190, 60}})
        .onTap(centre, &activeViewManager::getRewardByoNE);
    centre.m_hasGet = ui::group(body, "hasGet", {.at = {0, -120}}).hide();
    ui::label(*centre.m_hasGet, "claimed", {.key = key_yilingqu, .fontSize = 26, .ink = ui::Ink::Heading});
    // The button lies on the word "claimed", which is uncovered when the button is hidden.
    parts::videoButton(*centre.m_hasGet, "btn_double", parts::againCaption(), {0, 0}, {220, 60})
        .onTap(centre, &activeViewManager::watchGetDouble);
    centre.closeBut = ui::closeButton(body).onTap(centre, &activeViewManager::hideSuccesTip);
    popup.image().color.a = 0.4f;
    centre.m_rewardTip = popup.hide();
    centre.m_getMoneyTx = buildCoinBurst;
    centre.m_getRmbTx = buildDiamondBurst;
}

Node& addTakenMark(Node& card, Vec2 at) {
    return ui::image(card, "taken", {.sprite = "UI/rewards/tick", .at = at});
}

void addOnlineGift(Node& panel, activeViewManager& centre, int i) {
    const Reward reward = onlineRewards[i];
    // Centred for five gifts: i from 0 to 4 gives x from -270 to 270, and cards 120 wide keep gaps
    // of 15.
    Node& card = ui::card(panel, fmt::format("gift{}", i), {float(i - 2) * 135, 8}, {120, 166}, "UI/kit/card_gold");
    ui::image(card, "glow", {.sprite = "UI/kit/glow", .at = {0, 20}, .size = {112, 112}});
    parts::prize(card, "prize", reward, {0, 26}, 68);
    // A reward that is not a booster is called diamonds here, so onlineRewards should hold no
    // other kind.
    ui::label(card, "name",
              {.text = isBooster(reward.kind) ? djName::booster(reward.kind) : localised("Diamonds", "钻石"),
               .at = {0, -52},
               .size = {106, 40},
               .fontSize = 17});
    ui::badge(card, "order", {-48, 72}).child("num").label().setNumber(i + 1);
    centre.m_getAnim.push_back(addTakenMark(card, {36, 62}));
}

void addOnlineRewards(activeViewManager& centre) {
    Node& panel = addPanel(centre, "online", localised("Playtime Gifts", "在线奖励"), {740, 400});
    // Five minutes and five gifts are fixed words in this text, so a change to the table or the
    // timing needs a change here.
    ui::label(panel, "des",
              {.text = localised("A new gift for every five minutes you play, five times a day.",
                                 "每在线五分钟即可领取一份奖励，每天五份。"),
               .at = {0, 128},
               .size = {660, 32}});
    ui::card(panel, "track", {0, 10}, {560, 14}, "UI/kit/bar_back");
    for (int i = 0; i < std::ssize(onlineRewards); ++i) addOnlineGift(panel, centre, i);
    ui::label(panel, "allTaken",
              {.text = localised("More tomorrow!", "明天再来吧！"),
               .at = {0, -128},
               .fontSize = 26,
               .ink = ui::Ink::Heading});
    // It stands over the line "allTaken", so hiding this group clears the view of that line.
    centre.m_onlineOffer = ui::group(panel, "offer", {.at = {0, -130}});
    Node& claim = ui::button(*centre.m_onlineOffer, "claim",
                             {.key = key_lingqu, .size = {230, 64}, .icon = ui::videoMark, .fontSize = 28});
    centre.m_timeTxt = parts::countdownCover(claim.onTap(centre, &activeViewManager::watchOnline));
}

void addEventGoal(Node& panel, activeViewManager& centre, int index, float x) {
    const EventGoal& goal = eventGoals[index];
    Node& card = ui::pictureButton(panel, fmt::format("goal{}", index),
                                   {.sprite = "UI/kit/card_gold", .at = {x, -52}, .size = {124, 116}});
    card.onTap(centre, &activeViewManager::getNewActiveReward, index);
    // One picture for each goal: a fourth goal would read past the end of this array.
    const char* pictures[] = {"UI/icon/gem", "UI/rewards/gems", "UI/rewards/chest_full"};
    ui::icon(card, "icon", pictures[index], {0, 14}, index == 0 ? 56.f : 90.f).idleMotion = IdleMotion{.bob = {0, 2}};
    ui::label(card, "num",
              {.text = std::to_string(goal.diamonds), .at = {0, -36}, .fontSize = 26, .ink = ui::Ink::Light});
    centre.newActiveGou.push_back(addTakenMark(card, {36, -22}));
    ui::image(panel, "stop", {.sprite = "UI/kit/knob", .at = {x, -134}});
    ui::label(panel, "points", {.text = std::to_string(goal.points), .at = {x, -164}, .fontSize = 20});

    // The tip fits just above the card: its lower edge is at 7 and the card's upper edge at 6.
    Node& tip = ui::card(panel, fmt::format("tip{}", index), {x, 40}, {164, 66}, "UI/kit/bubble");
    ui::image(tip, "tail", {.sprite = "UI/kit/bubble_tail", .at = {0, -37}}).setRotation(90.f);
    const std::string text = isChinese() ? fmt::format("达到{}积分即可领取{}颗钻石", goal.points, goal.diamonds)
                                         : fmt::format("Reach {} points for {} diamonds", goal.points, goal.diamonds);
    ui::label(tip, "Text", {.text = text, .at = {0, 1}, .size = {142, 52}, .fontSize = 18});
    centre.rewardTip.push_back(tip.hide());
}

void addEvent(activeViewManager& centre) {
    Node& panel = addPanel(centre, "event", localised("New Chef Party", "新手活动"), {720, 470});
    Node& banner = ui::image(panel, "banner", {.sprite = "UI/rewards/banner", .at = {0, 112}});
    centre.m_desImage = banner.image();
    ui::label(banner, "des",
              {.text = localised("Serve dishes back to back! Win the stage to earn a point for each combo.",
                                 "快速连续上菜！通关时，每次连击都可获得一点积分。"),
               .at = {-48, -14},
               .size = {356, 88},
               .ink = ui::Ink::Light});

    // The bar runs from -202 to 260. The goals use the same start and length, so their stops lie
    // on it.
    constexpr float barStart = -202, barLength = 462;
    centre.m_curValSlider =
        ui::bar(panel, "Slider",
                {.fill = "UI/kit/bar_gold", .at = {barStart + barLength / 2, -134}, .size = {barLength, 26}})
            .get<Slider>();
    ui::label(
        panel, "yours",
        {.text = localised("Your points", "我的积分"), .at = {-256, -98}, .fontSize = 20, .ink = ui::Ink::Heading});
    centre.m_crVl = ui::counter(panel, "score", "UI/icon/combo", {-262, -134}, 104).child("num").label();
    for (int i = 0; i < std::ssize(eventGoals); ++i) {
        // A goal stands at its share of the last goal's points: one with half of them stands at
        // -202 + 231 = 29. The last entry must therefore be the greatest and not zero.
        addEventGoal(panel, centre, i, barStart + barLength * float(eventGoals[i].points) / eventGoals.back().points);
    }
    ui::icon(panel, "hourglass", "UI/icon/hourglass", {-256, 6}, 44);
    centre.m_lastTimeTxt = ui::label(panel, "timeLeft", {.at = {-250, -34}, .size = {160, 28}, .fontSize = 21}).label();
}

}  // namespace

Node& buildActivityCentre(Node& map) {
    Node& root = ui::screen(map, "activities");
    activeViewManager& centre = root.add<activeViewManager>();
    ui::dim(root, "shade");
    addWheel(centre);
    addOnlineRewards(centre);
    addEvent(centre);
    // Added last, so that the prize lies over the wheel it was won on.
    addPrizePopup(centre);
    return root;
}
