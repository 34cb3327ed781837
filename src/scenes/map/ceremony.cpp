#include "map/world_map.hpp"
#include "scenes/map/map_parts.hpp"

namespace {

using ui::Ink;

Node& addCaption(Node& ceremony, std::string name) {
    Node& plaque = ui::image(ceremony, std::move(name),
                             {.sprite = "UI/kit/plaque", .at = {0, -222}, .size = {400, 64}, .scale = 0});
    ui::label(plaque, "name", {.at = {0, 2}, .size = {300, 48}, .fontSize = 34, .ink = Ink::Gold});
    return plaque;
}

/// A restaurant is served from under a cloche. Its picture and captions start at no size.
Node& buildCeremony(Node& parent) {
    Node& ceremony = ui::dim(parent, "ceremony");
    ceremony.image().color = Color::hex(0x3a1f52);
    ui::rays(ceremony, "rays", {0, -10}, 640).opacity = 0.7f;
    ui::image(ceremony, "platter", {.sprite = "UI/kit/button_cream", .at = {0, -162}, .size = {460, 42}});
    ui::image(ceremony, "picture", {.at = {0, -4}, .size = {420, 342}, .scale = 0});
    ui::image(ceremony, "hide", {.sprite = "UI/map/cloche", .at = {0, 16}}).idleMotion =
        IdleMotion{.sway = 1.2f, .period = 0.3f};

    Node& title = ui::image(ceremony, "tx", {.sprite = "UI/kit/ribbon", .at = {0, 222}, .size = {400, 64}, .scale = 0});
    ui::label(title, "Text",
              {.text = localised("Now Open!", "新店开张！"),
               .at = {0, 5},
               .size = {300, 40},
               .fontSize = 32,
               .ink = Ink::Light});
    addCaption(ceremony, "des");
    Node& upgraded = addCaption(ceremony, "desUp");
    upgraded.child("name").setX(-36).setSize({280, 48});
    ui::label(upgraded, "level", {.at = {146, 2}, .fontSize = 34, .ink = Ink::Light});
    return ceremony;
}

Node& buildCheeringChef(Node& parent) {
    Node& guide = ui::screen(parent, "cheer");
    ui::chef(guide, "role", {.clip = "cheer", .at = {-640, -262}});
    return guide;
}

}  // namespace

void addCeremony(Node& root, bigMapView& map) {
    map.m_unlockRes = buildCeremony;
    map.m_teachGm = buildCheeringChef;
    map.m_lockTx = {
        ui::rig(root, "fireworks", {.rig = "fx_fireworks", .clip = "animation", .at = {0, 10}, .scale = 1.4f}).hide(),
        ui::rig(root, "confetti", {.rig = "fx_confetti", .clip = "animation"}).hide()};
}
