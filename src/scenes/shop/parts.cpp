/*
 * Builds small pieces that the shop, the offers and the wardrobe share, giving their children
 * fixed names by which callers find them again.
 */
#include "scenes/shop/parts.hpp"

Node& addPriceButton(Node& parent, ui::ButtonOptions options) {
    Node& button = ui::button(parent, "priceBut", options);
    // The label is found as "Text" and is "num" from here on, so a later lookup has to use the new
    // name.
    button.child("Text").name = "num";
    return button;
}

Node& addDoneMark(Node& parent, std::string name, TextKey_Idx word, const ui::GroupOptions& box, float fontSize) {
    Node& mark = ui::group(parent, std::move(name), box);
    const float tick = fontSize * 1.3f;
    // Tick and word share the box without touching. With font size 28 the tick is 36.4 wide, so in
    // a box of 130 it stands at -46.8, flush with the left edge, and the word gets the remaining
    // 91.6 after a gap of 2.
    ui::icon(mark, "tick", "UI/icon/tick", {(tick - box.size.x) / 2, 0}, tick);
    ui::label(mark, "Text",
              {.key = word,
               .at = {tick / 2 + 1, 0},
               .size = box.size - Vec2(tick + 2, 0),
               .fontSize = fontSize,
               .ink = ui::Ink::Heading});
    return mark;
}

Node& addWallet(Node& parent, std::string name, std::string icon, Vec2 at, float width) {
    Node& wallet = ui::counter(parent, std::move(name), std::move(icon), at, width);
    wallet.child("num").setX(2).setSize({width - 62, 28});
    // The button has no handler yet; the caller fetches it with child("add") and wires it.
    ui::button(wallet, "add", {.at = {width / 2 - 10, -1}, .size = {44, 44}, .icon = "UI/icon/plus"});
    return wallet;
}

Node& addDressedChef(Node& parent, std::string clip, Vec2 feet, float scale) {
    ui::image(parent, "shadow", {.sprite = "UI/kit/shadow", .at = feet, .scale = scale * 1.4f});
    return ui::chef(parent, "chef", {.clip = std::move(clip), .at = feet, .scale = scale, .unscaled = true});
}
