/*
 * Builds the two dialogs that end a level, both hidden at first. The success panel has the chef, a
 * bill of the earnings, the next steps and three stars; the fail panel shows cells for the goal
 * and conditions, boosters that may help, and ways to go on. Figures are laid out here without
 * values. The stars are the exception: when shown, they read the result from the app by
 * themselves.
 */
#include "framework/app/app_controller.hpp"
#include "framework/widgets/popup.hpp"
#include "level/booster_descriptions.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"

namespace {

using ui::Ink;
using ui::Look;

const Vec2 resultSize{660, 430};
const Vec2 chefPlace{-214, -122};
constexpr float contentX = 96;  // the middle of what stands beside the chef
constexpr float buttonsY = -158;
// The success panel is lower and shorter, so that its stars stand between its ribbon and the status bar.
const Vec2 successSize{660, 410}, successPlace{0, -60}, successChef{-214, -114};
constexpr float successChefScale = 0.78f, successButtonsY = -150;

/// An icon with its figure, child 0, to the right.
Node& addFigure(Node& parent, std::string name, std::string sprite, Vec2 at, float textWidth) {
    Node& icon = ui::icon(parent, std::move(name), std::move(sprite), at, 46);
    // The centre is moved by half the width so that the text starts 30 to the right of the icon's
    // middle whatever its width: a width of 100 gives a centre of 80 and a left edge at 80 - 50 =
    // 30.
    ui::label(icon, "num",
              {.at = {30 + textWidth / 2, 0},
               .size = {textWidth, 40},
               .fontSize = 30,
               .ink = Ink::Gold,
               .align = Align::Left});
    return icon;
}

/// A line of the bill: child 0 is its figure.
void addBillLine(Node& bill, const char* name, TextKey_Idx caption, const char* sprite, float y) {
    Node& line = ui::card(bill, name, {0, y}, {380, 52}, "UI/kit/card_light");
    ui::label(line, "num", {.at = {120, 1}, .size = {100, 36}, .fontSize = 28, .align = Align::Right});
    ui::icon(line, "icon", sprite, {-156, 1}, 36);
    ui::label(line, "caption", {.key = caption, .at = {-34, 1}, .size = {190, 32}, .align = Align::Left});
}

void addBill(Node& body) {
    Node& bill = ui::group(body, "rewardDes", {.at = {contentX, 0}});
    addBillLine(bill, "order", key_wanchengdingdan, "UI/icon/plate", 126);
    addBillLine(bill, "combo", key_lianjijiangli, "UI/icon/combo", 68);
    Node& total = ui::card(bill, "reward", {0, -20}, {380, 108}, "UI/kit/card_gold");
    // The second prize starts hidden, so at first the coins are the row's only visible figure.
    Node& prizes = ui::row(total, "prizes", {.at = {-44, -14}, .cellSize = {160, 46}});
    addFigure(prizes, "coin", incoType::coinIco, {0, 0}, 100);
    addFigure(prizes, "other", incoType::rmbIco, {0, 0}, 80).hide();
    ui::label(total, "caption", {.key = key_zuizhongjiangli, .at = {0, 31}});
}

void addSuccessButtons(Node& body, canting& level, cantingView& view) {
    // The reward of a doubling video moves the lone remaining button to this depth, in the middle.
    constexpr float depth = -89.6f;
    const Vec2 size{184, 62};
    // The group is raised by as much as its buttons are lowered, which puts them at
    // successButtonsY in the panel: -150 + 89.6 = -60.4 for the group, and -60.4 - 89.6 = -150 for
    // a button. Change depth alone and the buttons stay where they are.
    Node& buttons = ui::group(body, "buttons", {.at = {contentX, successButtonsY - depth}});
    view.m_shengyuNum =
        ui::label(buttons, "remaining", {.at = {0, depth + 56}, .size = {380, 26}, .fontSize = 19, .ink = Ink::Heading})
            .label();
    level.m_doubleBut =
        ui::button(
            buttons, "getRewardBut",
            {.key = key_shuangbeijiangli, .at = {-98, depth}, .size = size, .look = Look::Blue, .icon = ui::videoMark})
            .onTap(level, &canting::watch);
    // Has the same place and size as the doubling button, so the two are alternatives for one
    // slot.
    ui::button(buttons, "upgradeRes",
               {.key = key_shengji, .at = {-98, depth}, .size = size, .look = Look::Blue, .icon = "UI/icon/upgrade"})
        .onTap(view, &cantingView::openUpgradeView);
    level.m_nextBut = ui::button(buttons, "next", {.key = key_xiayiguan, .at = {98, depth}, .size = size})
                          .onTap(view, &cantingView::nextLevel);
}

void addSuccessExtras(Node& body, cantingView& view) {
    Node& extras = ui::row(body, "extras", {.at = {successChef.x + 4, successButtonsY}, .spacing = {6, 0}});
    // Returns the button so that the caller can keep it, as is done for "rate". The name also
    // picks the icon, so a new extra needs a sprite of the same name under UI/icon.
    const auto addExtra = [&](const char* name, void (cantingView::*action)()) -> Node& {
        return ui::button(extras, name, {.size = {54, 54}, .look = Look::Blue, .icon = std::string("UI/icon/") + name})
            .onTap(view, action);
    };
    addExtra("replay", &cantingView::resetGame);
    addExtra("share", &cantingView::showShared);
    view.m_pingLunBut = addExtra("rate", &cantingView::showPingLun);
}

/// A special level has no stages, and its win is greeted with all the stars.
bool hasStar(int stage) {
    // The special level is tested first, so that m_curGq is not asked for a stage when one is
    // being played.
    return app().m_SpecialGq != -1 || app().m_curGq->stage(stage) == stageCleared;
}

// Runs when the star is shown, not when the panel is built, since the result is not known until
// then. The delay grows with the stage: stages 0, 1 and 2 start after 0, 0.15 and 0.3 seconds, so
// the stars pop in from left to right.
void revealStar(Node& star, int stage) {
    star.child("icon").image().setSprite(hasStar(stage) ? "UI/icon/star" : "UI/icon/star_empty");
    star.child("sparkle").setActive(hasStar(stage));
    popIn(star, 0.35f).delay(0.15f * stage);
}

void addStars(Node& root) {
    Node& stars = ui::group(root, "tx", {.at = {0, 192}});
    for (const int side : {-1, 0, 1}) {
        // The stars stand at x -70, 0 and 70, the middle one larger and 6 higher, and the outer
        // ones tilted by 14 degrees in opposite directions. Each is hidden by itself, so showing
        // the panel does not reveal them; they must be shown one by one.
        Node& star = ui::group(stars, "star", {.at = {side * 70, side ? -2 : 4}}).hide();
        ui::icon(star, "icon", "UI/icon/star", {0, 0}, side ? 54 : 68).setRotation(side * -14.f);
        ui::rig(star, "sparkle", {.rig = "fx_sparkle", .clip = "animation", .loop = false});
        // Turns side -1, 0 or 1 into stage 0, 1 or 2. The side is captured by value because the
        // handler outlives the loop.
        star.add<WhenShown>([side](Node& node) { revealStar(node, side + 1); });
    }
}

void addBoosterHints(Node& body, djDes& descriptions) {
    ui::label(body, "hint",
              {.text = localised("These boosters can help", "这些道具可以帮到你"),
               .at = {contentX, 0},
               .fontSize = 20,
               .ink = Ink::Heading});
    Node& row = ui::row(body, "boosters", {.at = {contentX, -62}, .spacing = {14, 0}});
    // Two numbers are in play: page is the position in describedBoosters, and is what showSelect
    // receives; booster is the item type, and picks the tile's name and icon. Reordering
    // describedBoosters therefore changes the pages too.
    for (int page = 0; page < int(std::size(describedBoosters)); ++page) {
        const daojuType booster = describedBoosters[page];
        Node& tile =
            ui::pictureButton(row, "dj" + std::to_string(booster), {.sprite = "UI/kit/card_light", .size = {82, 82}});
        ui::icon(tile.onTap(descriptions, &djDes::showSelect, page), "icon",
                 qzt::Globle::getIconPathByItemType(booster), {0, 1}, 58);
        ui::icon(tile, "info", "UI/icon/info", {32, 32}, 26);
    }
}

void addFailButtons(Node& body, cantingView& view) {
    const Vec2 size{184, 62};
    // The two wide buttons are centred on contentX: their middles are at 96 - 98 = -2 and 96 + 98
    // = 194, and their width of 184 leaves a gap of 12 between them.
    ui::button(body, "upgrade",
               {.key = key_shengji,
                .at = {contentX - 98, buttonsY},
                .size = size,
                .look = Look::Blue,
                .icon = "UI/icon/upgrade"})
        .onTap(view, &cantingView::openUpgradeView);
    ui::button(body, "retry",
               {.key = key_chongxintiaozhan, .at = {contentX + 98, buttonsY}, .size = size, .icon = "UI/icon/replay"})
        .onTap(view, &cantingView::resetLevel);
    ui::button(body, "home", {.at = {-280, buttonsY}, .size = {54, 54}, .look = Look::Blue, .icon = "UI/icon/home"})
        .onTap(view, &cantingView::returnStart);
    // The flag tells the two dialogs apart in the shared handler: false from the fail panel, true
    // from the success panel.
    ui::closeButton(body).onTap(view, &cantingView::returnBigMapByCloseBut, false);
}

}  // namespace

void addFailPanel(Node& canvas, cantingView& view, djDes& descriptions) {
    Node& root = ui::dim(canvas, "fail").hide();
    view.m_gameFail = root;
    Node& body = ui::panel(root, "data", {.title = key_shibaile, .at = {0, -10}, .size = resultSize});
    // Belongs to the root and not to the panel, so its place is measured from the middle of the
    // dimmed screen and does not take part in the panel's shift of -10.
    ui::rig(root, "gloom", {.rig = "fx_smoke", .clip = "animation", .at = chefPlace + Vec2(0, 240)}).hide();
    ui::chef(body, "role", {.at = chefPlace - Vec2(0, 50), .scale = 0.95f});

    ui::card(body, "tray", {contentX, 90}, {380, 126});
    Node& cells = ui::row(body, "getReward", {.at = {contentX, 110}, .cellSize = {112, 60}});
    // Each figure is a child of its icon, so showing or hiding the icon takes the figure along.
    // All three cells start hidden, and those which do not apply can stay so.
    for (const char* name : {"target", "limit", "stop"}) {
        ui::label(ui::icon(cells, name, "", {0, 0}, 60).hide(), "num",
                  {.at = {0, -54}, .size = {130, 38}, .fontSize = 26});
    }
    addBoosterHints(body, descriptions);
    addFailButtons(body, view);
}

void addSuccessPanel(Node& canvas, canting& level, cantingView& view) {
    Node& root = ui::dim(canvas, "success").hide();
    view.m_gameSuccess = root;
    Node& body = ui::panel(
        root, "data", {.titleText = localised("Stage Complete", "过关啦"), .at = successPlace, .size = successSize});
    ui::rays(body, "rays", successChef + Vec2(0, 138), 212);
    ui::chef(body, "role", {.at = successChef, .scale = successChefScale});
    addBill(body);
    addSuccessButtons(body, level, view);
    addSuccessExtras(body, view);
    ui::closeButton(body).onTap(view, &cantingView::returnBigMapByCloseBut, true);
    ui::rig(body, "tx2", {.rig = "fx_confetti", .clip = "animation", .at = {0, 44}}).hide();
    // The stars go on the root because they stand above the panel: its top edge is at -60 + 410 /
    // 2 = 145, and they are at 192. Added last, they also come after the panel among the root's
    // children.
    addStars(root);
}
