/*
 * Builds the title scene, the loading scene and the diamond of a spawnable template out of ui
 * widgets. The small add functions hang widgets below the node they are given; those that also
 * take the StartView store nodes in its fields and bind button taps to its methods, so the view
 * can work on what was built. The order of the calls matters, since siblings added later cover
 * earlier ones. registerStartScenes passes the builders to the engine as functions and calls none
 * itself.
 */
#include "scenes/start/start_scenes.hpp"

#include "engine/audio_source.hpp"
#include "engine/physics.hpp"
#include "engine/ui/slider.hpp"
#include "framework/app/loading_screen.hpp"
#include "framework/app/start_view.hpp"
#include "framework/data/constants.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/host_bridge.hpp"
#include "framework/widgets/falling_diamond.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/shop/shop.hpp"

namespace {

using ui::Ink, ui::Look;

/// English and Chinese.
constexpr std::pair<const char*, const char*> hints[] = {
    {"Serve dishes one right after another for combo coins.", "连续上菜可以获得连击金币。"},
    {"The sooner you serve, the bigger the tip.", "上菜越快，小费越多。"},
    {"Made the wrong dish? Double-tap it to throw it away.", "做错了菜？双击就能丢掉它。"},
    {"Upgraded ingredients make every dish worth more.", "升级食材，菜品能卖出更好的价钱。"},
    {"Better appliances cook faster and hold more.", "升级厨具，做得更快也更多。"},
    {"An upgraded restaurant earns coins while you are away.", "餐厅升级后，你不在时也能赚金币。"},
    {"Every level has three stages, and each is worth a star.", "每一关有三个阶段，每个阶段都有一颗星星。"},
    {"Collect stars to open the next restaurant.", "收集星星，解锁下一家餐厅。"},
    {"Costumes are more than good looks: try their bonuses.", "服装不只是好看，还有各种加成哦。"},
    {"A pudding restores the patience of every customer.", "一份布丁能恢复所有客人的耐心。"},
    {"Cook ahead while the counter is quiet.", "趁客人不多，先把食物准备好。"},
    {"You get one point of energy back every two minutes.", "体力每两分钟恢复一点。"},
};

// The login ground, the splash and the loading scene share this picture, so passing from one to
// the next leaves the background unchanged.
Node& addBackdrop(Node& parent, std::string name) {
    return ui::image(parent, std::move(name), {.sprite = "UI/title/backdrop"});
}

// The two labels are children of the plate, so they bob along with it.
void addLogo(Node& canvas) {
    Node& logo = ui::image(canvas, "logo", {.sprite = "UI/title/logo_plate", .at = {0, 160}});
    logo.idleMotion = IdleMotion{.bob = {0, 4}, .period = 3};
    ui::label(logo, "series", {.text = "Quellaro 2", .at = {0, -12}, .fontSize = 32, .ink = Ink::Light});
    ui::label(logo, "title", {.text = "Marivend", .at = {0, -58}, .fontSize = 60, .ink = Ink::Gold});
}

void addLoginButtons(Node& canvas, StartView& view) {
    Node& row = ui::row(canvas, "login", {.at = {0, -230}, .size = {600, 64}, .spacing = {24, 0}});
    const Vec2 size{230, 64};
    view.m_wxLogin =
        ui::button(row, "wechat", {.text = localised("WeChat", "微信登录"), .size = size, .look = Look::Blue})
            .onTap(view, &StartView::wxLogin);
    view.m_fbLogin = ui::button(row, "facebook", {.text = "Facebook", .size = size, .look = Look::Blue})
                         .onTap(view, &StartView::keyLogin);
    view.m_guestLogic =
        ui::button(row, "guest", {.key = key_youkedenglu, .size = size}).onTap(view, &StartView::guestPlay);
}

/// The ground of the splash covers the login buttons, and the studio's mark fades in on it.
void addSplash(Node& canvas, StartView& view) {
    view.imageA = addBackdrop(canvas, "splash");
    // The splash takes the touches itself, so that a tap does not reach a login button behind it.
    view.imageA->takesTouches = true;
    Node& studio = ui::image(canvas, "studio", {.sprite = "UI/title/studio", .at = {0, -212}, .scale = 0.8f});
    studio.opacity = 0;
    view.imageB = studio;
}

void addGuestDialog(Node& canvas, StartView& view) {
    const auto [root, body] = ui::dialog(canvas, "guestTip", {.title = key_tishi, .size = {480, 270}});
    // Hides the whole dialog through its root, which the view keeps; the contents go into the
    // body.
    view.m_guestTip = root.hide();
    ui::label(body, "warning",
              {.key = key_youkezhanghaowufazhaohui, .at = {0, 24}, .size = {380, 100}, .fontSize = 24});
    ui::button(body, "sure", {.key = key_jixuyouxi, .at = {0, -72}, .size = {180, 56}})
        .onTap(view, &StartView::sureGuestTip);
    ui::closeButton(body).onTap(view, &StartView::closeGuestTip, view.m_guestTip);
}

// Its sure button runs the same sureGuestTip as the guest dialog, so a change to that method
// affects both. The result label starts without text, and the view holds it through
// m_downloadResult.
void addAccountDialog(Node& canvas, StartView& view) {
    const auto [root, body] = ui::dialog(canvas, "accountTip", {.title = key_tishi, .size = {480, 270}});
    view.m_faceBingTip = root.hide();
    ui::label(body, "linked", {.key = key_zhanghubangdingchenggong, .at = {0, 44}, .size = {400, 40}, .fontSize = 26});
    view.m_downloadResult = ui::label(body, "result", {.at = {0, 0}, .size = {400, 36}, .ink = Ink::Heading}).label();
    ui::button(body, "sure", {.key = key_jixuyouxi, .at = {0, -72}, .size = {180, 56}})
        .onTap(view, &StartView::sureGuestTip);
}

void buildStart(Scene& scene) {
    Node& canvas = *scene.canvas;
    StartView& view = canvas.add<StartView>();
    addRewardPresenter(canvas, canvas);
    // The login buttons are children of this hidden backdrop, so showing this one node brings up
    // the ground and the buttons together.
    view.underSplash = addBackdrop(canvas, "backdrop").hide();
    addLoginButtons(*view.underSplash, view);
    addSplash(canvas, view);
    // Added after the splash so that the logo stays in view above it, and before the dialogs so
    // that they cover it.
    addLogo(canvas);
    addGuestDialog(canvas, view);
    addAccountDialog(canvas, view);
    view.m_audio = audioManager::addTo(*scene.root, "music_title").m_audio;
    // The &= can switch the setting off but never on: on Android the result is false, elsewhere
    // the value that addTo gave it stays.
    view.m_audio->playOnEnable &= !isAndroid();  // There the end of the splash starts it.
}

void buildLoading(Scene& scene) {
    Node& canvas = *scene.canvas;
    asynLoading& loading = canvas.add<asynLoading>();
    loading.m_loadingSpeed = 0.12f;  // Just over a second: long enough to read the hint.
    addBackdrop(canvas, "backdrop");
    addLogo(canvas);
    Node& card = ui::panel(canvas, "card", {.at = {0, -212}, .size = {700, 128}});
    loading.m_tip = ui::label(card, "hint", {.at = {0, 22}, .size = {640, 32}}).label();
    Node& bar = ui::bar(card, "bar", {.at = {0, -16}, .size = {620, 32}});
    loading.m_slider = bar.get<Slider>();
    // The caption box reaches from -124 to -4 and is aligned right, the percentage box from 2 to
    // 122 and is aligned left. The two texts meet near the middle of the bar, and a longer number
    // grows to the right without moving the caption.
    ui::label(bar, "caption",
              {.key = key_jiazaizhong,
               .at = {-64, 0},
               .size = {120, 26},
               .fontSize = 19,
               .ink = Ink::Light,
               .align = Align::Right});
    loading.m_des =
        ui::label(bar, "percent",
                  {.at = {62, 0}, .size = {120, 26}, .fontSize = 19, .ink = Ink::Light, .align = Align::Left})
            .label();
    // Both lists grow together, so one index finds the same hint in either language.
    for (const auto& [english, chinese] : hints) {
        loading.m_DesEn.emplace_back(english);
        loading.m_DesCh.emplace_back(chinese);
    }
}

// Name and tag come from rmbEft's own constants, so code that finds diamonds by these constants
// agrees with this one.
Node& buildFallingDiamond(Node& parent) {
    Node& diamond = ui::icon(parent, rmbEft::poolName, incoType::rmbIco, {0, 0}, 64);
    diamond.tag = rmbEft::tag;
    diamond.add<FallingBody>();
    diamond.add<rmbEft>();
    return diamond;
}

}  // namespace

void registerStartScenes(Engine& engine) {
    engine.addScene(AllMap::ZHUJIEMIAN, {buildStart, startAtlases});
    engine.addScene(AllMap::LOADING, {buildLoading, {"ui", "title"}});
    engine.addTemplate("Prefab/rmbEft", buildFallingDiamond);
}
