/*
 * Builds the two pages of the restaurant tab: what the next level brings and asks for, and the
 * figures of a restaurant at its highest level. Both take their lines from one table of perks and
 * fill the same area of the window, so they overlap if shown together. Neither is hidden here;
 * upgradeView reaches them through m_cjPancel and m_cjMax.
 */
#include "map/upgrade_window.hpp"
#include "scenes/map/map_parts.hpp"

namespace {

using ui::Ink;

struct Perk {
    // Becomes the name of the line's node, so lookups by name depend on it.
    const char* name;
    const char* icon;
    TextKey_Idx caption;
};
// The order matters: addHighestLevelPage ties the entries to its fields by index, 0 to 3, so a
// swap here would put figures beside the wrong captions.
constexpr Perk perks[] = {{"time", "UI/icon/heart", key_dengdaishijian},
                          {"xiaofei", "UI/icon/tip", key_huodexiaofei},
                          {"chanliang", "UI/icon/coin", key_jinbichanliang},
                          {"chucun", "UI/icon/chest", key_jinbichuliang}};

Node& addSheet(Node& parent, std::string name, TextKey_Idx heading, Vec2 at, Vec2 size) {
    Node& sheet = ui::card(parent, std::move(name), at, size, "UI/kit/card_light");
    ui::label(
        sheet, "heading",
        {.key = heading, .at = {0, size.y / 2 - 23}, .size = {size.x - 40, 30}, .fontSize = 23, .ink = Ink::Heading});
    return sheet;
}

// The right side of the line stays free, and the caller adds either a change of level or a single
// top figure there.
Node& addPerk(Node& sheet, const Perk& perk, float y) {
    Node& line = ui::group(sheet, perk.name, {.at = {0, y}});
    ui::icon(line, "icon", perk.icon, {-160, 0}, 30);
    ui::label(line, "Text",
              {.key = perk.caption, .at = {-56, 0}, .size = {164, 28}, .fontSize = 21, .align = Align::Left});
    return line;
}

void addGate(Node& sheet, std::string name, const char* icon, float y) {
    Node& line = ui::group(sheet, std::move(name), {.at = {0, y}});
    ui::bar(line, "Slider", {.at = {16, 0}, .size = {310, 28}});
    ui::icon(line, "icon", icon, {-158, 0}, 34);
    // Added after the bar and centred on it, so the figure is written across it.
    ui::label(line, "val", {.at = {16, 0}, .fontSize = 19, .ink = Ink::Light});
}

void addBeforeAndAfter(Node& page) {
    Node& pictures = ui::group(page, "upImage", {.at = {-140, 80}});
    ui::image(pictures, "glow", {.sprite = "UI/kit/glow", .at = {92, -8}, .size = {220, 160}, .color = ui::gold});
    ui::image(pictures, "now", {.at = {-118, -8}, .size = {154, 125}});
    ui::image(pictures, "next", {.at = {92, 2}, .size = {188, 153}});
    ui::icon(pictures, "arrow", "UI/icon/arrow_up", {-22, -26}, 42).setRotation(-90);
    ui::label(pictures, "level", {.at = {-22, 16}, .fontSize = 26, .ink = Ink::Gold});
}

void addNextLevelPage(Node& body, upgradeView& upgrades) {
    Node& page = *(upgrades.m_cjPancel = ui::group(body, "restaurant"));
    addBeforeAndAfter(page);
    // m_cjDes holds the two sheets but not the pictures or the button. Those belong to the page
    // itself and stay in sight if the sheets are hidden.
    Node& sheets = *(upgrades.m_cjDes = ui::group(page, "des"));
    Node& gains = addSheet(sheets, "limit", key_cantinggongneng, {-140, -110}, {388, 204});
    // The lines go down by 36: 42, 6, -30 and -66.
    for (int i = 0; const Perk& perk : perks) addChange(addPerk(gains, perk, 42 - 36.f * i++), {104, 0});

    Node& gates = addSheet(sheets, "gn", key_shengjitiaojian, {260, -30}, {388, 366});
    const std::tuple<const char*, const char*, std::string> lines[] = {
        {"star", "UI/icon/star", localised("Stars earned here", "本店获得的星星")},
        {"money", "UI/icon/coin", localised("Coins earned here", "本店赚到的金币")},
        {"man", "UI/icon/customer", localised("Customers served here", "本店接待的顾客")}};
    for (float y = 86; const auto& [name, icon, caption] : lines) {
        addGate(gates, name, icon, y);
        ui::label(gates.child(name), "Text",
                  {.text = caption, .at = {18, 28}, .size = {300, 26}, .fontSize = 19, .align = Align::Left});
        // The bars stand at 86, 12 and -62, with their captions 28 above them.
        y -= 74;
    }
    addPrice(gates, {-96, -138});
    // This lines up with the price, though that belongs to the sheet: the sheet's -30 and the
    // price's -138 make -168 on the page.
    ui::button(page, "upgradeBut", {.key = key_shengji, .at = {336, -169}, .size = {190, 60}})
        .onTap(upgrades, &upgradeView::shengjiChengjian);
}

void addHighestLevelPage(Node& body, upgradeView& upgrades) {
    Node& page = *(upgrades.m_cjMax = ui::group(body, "restaurantMax"));
    ui::rays(page, "rays", {-140, -20}, 360);
    upgrades.m_maxCj = ui::image(page, "picture", {.at = {-140, 0}, .size = {350, 285}});
    ui::label(page, "top",
              {.key = key_hasmax, .at = {-140, -178}, .size = {360, 44}, .fontSize = 32, .ink = Ink::Gold});

    Node& gains = addSheet(page, "perks", key_cantinggongneng, {260, -30}, {388, 300});
    const auto figure = [&](int i) -> Label& {
        // With room for larger figures, the lines stand 56 apart: 68, 12, -44 and -100.
        return ui::label(addPerk(gains, perks[i], 68 - 56.f * i), "top", {.at = {116, 0}, .fontSize = 26}).label();
    };
    upgrades.max_waitTime = figure(0);
    upgrades.max_jiangli = figure(1);
    upgrades.max_jinbichanliang = figure(2);
    upgrades.max_jinbichuliang = figure(3);
}

}  // namespace

void addRestaurantPages(Node& body, upgradeView& upgrades) {
    addNextLevelPage(body, upgrades);
    addHighestLevelPage(body, upgrades);
}
