/*
 * Provides the show for a restaurant that opens or is upgraded: a starry stage, a platter whose
 * picture waits under a cloche, a ribbon and two captions. addCeremony gives the map two builder
 * functions, to be called when a show is due, and two effects that are built at once and hidden.
 * The picture, ribbon and captions start at scale 0, so they stay invisible until something scales
 * them up.
 */
#include "map/world_map.hpp"
#include "scenes/map/map_parts.hpp"

namespace {

using ui::Ink;

Node& addCaption(Node& ceremony, std::string name) {
    Node& plaque = ui::image(ceremony, std::move(name),
                             {.sprite = "UI/kit/plaque", .at = {0, -222}, .size = {400, 64}, .scale = 0});
    // The label's node name matters: buildCeremony looks it up to shift it in the upgrade caption.
    ui::label(plaque, "name", {.at = {0, 2}, .size = {300, 48}, .fontSize = 34, .ink = Ink::Gold});
    return plaque;
}

/// A night sky full of stars and light, over a red carpet.
void addStage(Node& ceremony) {
    constexpr float floorTop = -150, floorDepth = 138;
    ceremony.image().color = Color::hex(0x47237a);
    ui::image(ceremony, "glow", {.sprite = "UI/kit/glow", .size = {1300, 900}, .color = Color::hex(0xff7ab8)});
    ui::rays(ceremony, "rays", {0, -10}, 860).opacity = 0.8f;
    const Vec2 stars[] = {{-462, 222}, {-372, 140}, {-306, 244}, {-448, 30},
                          {330, 232},  {452, 168},  {372, 62},   {462, -54}};
    for (const Vec2 at : stars) {
        // The star's height sets its phase, 222 giving 2.22 and -54 giving -0.54. All eight
        // heights differ, which keeps the stars from pulsing in step.
        ui::image(ceremony, "star", {.sprite = "UI/kit/sparkle", .at = at}).idleMotion =
            IdleMotion{.pulse = 0.35f, .period = 1.4f, .phase = at.y / 100};
    }
    // Takes the top edge of a band and works out its middle: the carpet, 138 deep from -150, is
    // centred at -150 - 69 = -219.
    const auto band = [&](const char* name, float top, float depth, Color color) {
        ui::image(
            ceremony, name,
            {.sprite = "UI/kit/white", .at = {0, top - depth / 2}, .size = {canvasSize.x, depth}, .color = color});
    };
    band("carpet", floorTop, floorDepth, Color::hex(0xb82f4a));
    // The edge covers -147 to -161 and the braid -150 to -158, so the braid must come after it to
    // show with a brown border of 3 on both sides.
    band("edge", floorTop + 3, 14, ui::brown);
    band("braid", floorTop, 8, ui::gold);
    ui::image(ceremony, "shadow", {.sprite = "UI/kit/shadow", .at = {0, -182}, .size = {560, 40}});
}

/// A restaurant is served from under a cloche. Its picture and captions start at no size.
Node& buildCeremony(Node& parent) {
    Node& ceremony = ui::dim(parent, "ceremony");
    addStage(ceremony);
    ui::image(ceremony, "platter", {.sprite = "UI/kit/button_cream", .at = {0, -162}, .size = {460, 42}});
    // Added before the cloche, which is to cover it.
    ui::image(ceremony, "picture", {.at = {0, -4}, .size = {420, 342}, .scale = 0});
    ui::image(ceremony, "hide", {.sprite = "UI/map/cloche", .at = {0, 16}}).idleMotion =
        IdleMotion{.sway = 1.2f, .period = 0.3f};

    Node& title = ui::image(ceremony, "tx", {.sprite = "UI/kit/ribbon", .at = {0, 205}, .size = {400, 64}, .scale = 0});
    ui::label(title, "Text",
              {.text = localised("Now Open!", "新店开张！"),
               .at = {0, 5},
               .size = {300, 40},
               .fontSize = 32,
               .ink = Ink::Light});
    addCaption(ceremony, "des");
    Node& upgraded = addCaption(ceremony, "desUp");
    // Makes room for the level at 146: the name now spans -176 to 104 instead of -150 to 150.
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
    // The order counts for whoever reads the list by index: fireworks are 0, confetti 1.
    map.m_lockTx = {
        ui::rig(root, "fireworks", {.rig = "fx_fireworks", .clip = "animation", .at = {0, 10}, .scale = 1.4f}).hide(),
        ui::rig(root, "confetti", {.rig = "fx_confetti", .clip = "animation"}).hide()};
}
