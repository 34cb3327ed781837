/*
 * Builds the settings dialog and hands its changing parts to the dailyReportView that also runs
 * the sign-in calendar. The view receives the "off" pictures of both switches, the two bylines and
 * the panel itself, and the buttons call back into its methods. The dialog is built with the map
 * and left hidden.
 */
#include <fmt/core.h>

#include "framework/data/constants.hpp"
#include "platform/services.hpp"
#include "rewards/sign_in.hpp"
#include "scenes/rewards/parts.hpp"
#include "scenes/rewards/rewards.hpp"

namespace {

/// A row that is one big switch. Its child "off" covers the picture of the switch while that is off.
Node& addSwitch(Node& body, const std::string& name, std::string caption, float y) {
    // The name also picks the icon: "music" loads "UI/icon/music", so a new switch needs a picture
    // of the same name.
    Node& row = ui::pressable(ui::card(body, name, {0, y}, {370, 66}));
    ui::icon(ui::card(row, "disc", {-146, 1}, {50, 50}, "UI/kit/button_blue"), "icon", "UI/icon/" + name, {0, 2}, 30);
    ui::label(row, "Text",
              {.text = std::move(caption), .at = {-18, 1}, .size = {180, 36}, .fontSize = 26, .align = Align::Left});
    ui::image(row, "on", {.sprite = "UI/kit/switch_on", .at = {130, 1}});
    // Has to come after "on" and at the same place, since it works by covering it.
    ui::image(row, "off", {.sprite = "UI/kit/switch_off", .at = {130, 1}});
    return row;
}

Node& addByline(Node& body, std::string name, const char* format) {
    // The format arrives as a parameter, so fmt::runtime is needed to skip the compile-time check.
    // A malformed format therefore throws when the panel is built. The version replaces the {} in
    // the text.
    const std::string text = fmt::format(fmt::runtime(format), platform::services().app.version);
    return ui::label(body, std::move(name),
                     {.text = text, .at = {0, -80}, .size = {370, 26}, .fontSize = 17, .ink = ui::Ink::Heading});
}

}  // namespace

void addSettings(Node& parent, dailyReportView& view) {
    const auto [panel, body] = ui::dialog(parent, "settingsPanel", {.title = key_shezhi, .size = {440, 400}});
    view.m_musicBg =
        addSwitch(body, "music", localised("Music", "音乐"), 114).onTap(view, &dailyReportView::stopMus).child("off");
    view.m_audioBg =
        addSwitch(body, "sound", localised("Sound", "音效"), 40).onTap(view, &dailyReportView::stopAudio).child("off");
    ui::button(body, "follow",
               {.text = localised("Follow Us", "关注我们"),
                .at = {0, -32},
                .size = {210, 52},
                .look = ui::Look::Blue,
                .icon = "UI/icon/share"})
        .onTap(view, &dailyReportView::shared);
    view.sharedUrl = platform::services().settings.links.socialPage;
    // Both bylines lie at the same place and are built visible, so the view has to hide one of
    // them, depending on the language.
    view.m_setEn = addByline(body, "english", "Quellaro 2: Marivend, version {}");
    view.m_setCh = addByline(body, "chinese", "Quellaro 2: Marivend　版本 {}");
    // Cancel and ok share one handler and differ in its argument: false for cancel, true for ok.
    ui::button(body, "cancel", {.key = key_quxiao, .at = {-92, -134}, .size = {166, 56}, .look = ui::Look::Red})
        .onTap(view, &dailyReportView::closeSetting, false);
    ui::button(body, "ok", {.key = key_queding, .at = {92, -134}, .size = {166, 56}})
        .onTap(view, &dailyReportView::closeSetting, true);
    view.m_settingPancel = panel.hide();
}
