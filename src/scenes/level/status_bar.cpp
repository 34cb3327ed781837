/*
 * Builds what the player watches and taps during a level: the stage number, combo lights, goal,
 * limit, rule, active boosters and pause button on a bar at the top, and two booster buttons lower
 * down. It sets up the widgets and hands them to the view, and the goal's banner to the level,
 * which can then update them without searching the tree. Whatever marks an event, such as a combo
 * light or the banner, starts hidden.
 */
#include "engine/ui/slider.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/popup.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "scenes/level/parts.hpp"

namespace {

using ui::Ink;

constexpr float barY = 261;
constexpr float limitX = 46;
constexpr int comboLights = 5;

void addCombo(Node& bar, cantingView& view) {
    Node& pill = ui::image(bar, "combo", {.sprite = "UI/kit/pill", .at = {-342, 0}, .size = {148, 38}});
    Node& sockets = ui::group(pill, "sockets");
    view.m_commboGm = ui::group(pill, "lights");
    for (int k = 0; k < comboLights; ++k) {
        // Centres five lights, 26 apart: k = 0 lands at -52, k = 2 at 0 and k = 4 at 52. The 2 is
        // half of comboLights - 1 and has to change with it.
        const Vec2 at{(k - 2) * 26, 3};
        ui::icon(sockets, "socket", "UI/icon/star_empty_small", at, 26);
        // Lights have a group apart from their sockets, so child k of m_commboGm is light k, and
        // the empty sockets remain visible behind the hidden ones.
        ui::icon(*view.m_commboGm, "light", "UI/icon/star_small", at, 28).hide();
    }
    Image& window =
        ui::image(pill, "window", {.sprite = "UI/kit/white", .at = {0, -12}, .size = {116, 4}, .color = ui::gold})
            .image();
    // A horizontal fill starting at 0 makes this a thin strip that is empty until the view raises
    // fillAmount.
    window.fill = Image::Fill::Horizontal;
    window.fillAmount = 0;
    view.m_commboImage = window;
}

/// A tick stays on the bar; the ribbon shows for a moment on the counter, where it hides no order.
Node& addGoalBanner(Node& goal) {
    Node& banner = ui::group(goal, "reached").hide();
    ui::icon(banner, "tick", "UI/icon/tick", {90, 0}, 36).add<WhenShown>([](Node& tick) { popIn(tick, 0.4f); });
    ui::rig(banner, "twinkle", {.rig = "fx_twinkle", .clip = "animation"});
    // The offset undoes the places of the goal and the bar, which brings the ribbon to the middle
    // of the canvas: x is -138 + 138 = 0 and y is 261 - 261 = 0. Moving the goal sideways means
    // changing the 138 as well.
    Node& ribbon = ui::image(banner, "ribbon", {.sprite = "UI/kit/ribbon", .at = {138, -barY}, .size = {290, 64}});
    ui::label(ribbon, "Text",
              {.text = localised("Goal reached!", "目标达成！"), .at = {0, 5}, .fontSize = 28, .ink = Ink::Light});
    // Each time the ribbon is shown it pops in, starts to fade after 1.4 seconds and hides itself
    // once the fade of 0.3 seconds is done. The tick has no such ending and stays.
    ribbon.add<WhenShown>([](Node& node) {
        popIn(node, 0.4f);
        tween::opacity(node, 0, 0.3f).delay(1.4f).thenHide();
    });
    return banner;
}

void addGoal(Node& bar, canting& level, cantingView& view) {
    Node& goal = ui::bar(bar, "goal", {.at = {-138, 0}, .size = {204, 32}});
    view.m_targetNum = goal.get<Slider>();
    view.m_targetImage = ui::icon(goal, "icon", "", {-100, 0}, 48).image();
    view.m_targetText = ui::label(goal, "num", {.size = {140, 28}, .ink = Ink::Light}).label();
    level.m_finshTx = addGoalBanner(goal);
}

void addRules(Node& bar, cantingView& view) {
    Node& limit = ui::counter(bar, "limit", "", {limitX, 0}, 120);
    // The parts are fetched by the names that ui::counter gives them, so renaming them there
    // breaks the limit here.
    view.m_limitImage = limit.child("icon").image();
    view.m_limitTxt = limit.child("num").label();
    view.photoTar = limit;

    Node& rule = ui::image(bar, "rule", {.sprite = "UI/kit/pill", .at = {224, 0}, .size = {190, 32}});
    view.m_stopImage = ui::icon(rule, "icon", "", {-89, 0}, 44).image();
    view.m_stopText = ui::label(rule, "Text", {.at = {11, 0}, .size = {154, 28}, .fontSize = 17, .ink = Ink::Light})
                          .get<CustomText>();
    view.failTipTar = rule;
}

void addActiveBoosters(Node& bar, cantingView& view) {
    view.m_useDjTx = ui::row(bar, "activeBoosters", {.at = {382, 0}, .spacing = {0, 0}});
    for (int booster = 0; booster < preLevelBoosterCount; ++booster) {
        // One badge for each booster that can be chosen before the level, in order of number and
        // hidden; its icon is a child and appears with it.
        Node& badge = ui::icon(*view.m_useDjTx, "dj" + std::to_string(booster), "UI/level/saucer", {0, 0}, 40).hide();
        ui::icon(badge, "icon", qzt::Globle::getIconPathByItemType(booster), {0, 1}, 28);
    }
}

/// Returns the label of its stock.
Label& addBoosterButton(Node& canvas, cantingView& view, const char* name, daojuType booster, float x) {
    // A child of the canvas and not of the bar, so the place is in canvas coordinates, near the
    // bottom.
    Node& button = ui::pictureButton(canvas, name, {.sprite = "UI/level/saucer", .at = {x, -246}});
    button.onTap(view, &cantingView::useDaoju, booster);
    ui::icon(button, "icon", qzt::Globle::getIconPathByItemType(booster), {0, 2}, 48);
    return ui::badge(button, "stock", {25, -20}).child("num").label();
}

}  // namespace

void addStatusBar(Node& canvas, canting& level, cantingView& view) {
    Node& bar = ui::group(canvas, "status", {.at = {0, barY}});
    Node& plaque = ui::image(bar, "stage", {.sprite = "UI/kit/plaque", .at = {-464, 0}, .size = {84, 40}});
    view.m_curLevelTip = ui::label(plaque, "Text", {.at = {0, 1}, .size = {72, 34}, .ink = Ink::Light}).label();
    addCombo(bar, view);
    addRules(bar, view);
    addActiveBoosters(bar, view);
    addGoal(bar, level, view);
    view.m_pauseButton =
        ui::button(bar, "pause", {.at = {477, -2}, .size = {52, 50}, .look = ui::Look::Blue, .icon = "UI/icon/pause"})
            .onTap(view, &cantingView::showPausePancel);

    view.dj3 = addBoosterButton(canvas, view, "cake", DAOJU_HUIFUYIGE, -462);
    view.dj4 = addBoosterButton(canvas, view, "pudding", DAOJU_QUANBUHUIFU, -380);

    // Lies exactly over the limit counter: that is at limitX within a bar raised by barY, while
    // this rig hangs on the canvas and needs both values.
    ui::rig(canvas, "time_tx", {.rig = "level/clock", .clip = "animation", .at = {limitX, barY}, .loop = false}).hide();
    // A factory and not a node: each call adds another photo to the parent it is given.
    view.m_photo = [](Node& parent) -> Node& { return ui::image(parent, "photo", {.sprite = "UI/level/photo"}); };
}
