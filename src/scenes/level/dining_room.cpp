/*
 * Builds the dining room in layers on the canvas: the room with its wall and doors, the aisle, the
 * counter, then the order bubbles and payments of the seats. These are added from back to front,
 * so customers in the aisle stand before the wall and behind the counter. The level receives the
 * nodes it needs, and its m_cantingType must be set beforehand, because it is passed on to each
 * bubble.
 */
#include <fmt/core.h>

#include "kitchen/decoration.hpp"
#include "level/level_controller.hpp"
#include "scenes/level/parts.hpp"

namespace {

constexpr float entranceX = 580;

struct Seat {
    const char* name;
    float x;
    lookType facing;
};
/// The middle seats fill first. Everybody faces their own bubble, and the nearer way out.
constexpr Seat seats[seatCount] = {
    {"posOne", -58, LOOKTYPE_LEFT},
    {"posTwo", 58, LOOKTYPE_RIGHT},
    {"posThre", -312, LOOKTYPE_LEFT},
    {"posFour", 312, LOOKTYPE_RIGHT},
};

void decorate(Node& parent, RestaurantType restaurant, const std::vector<Decoration>& decorations) {
    for (const Decoration& decoration : decorations) {
        const std::string plainest = fmt::format("UI/decoration/1_{}_{}", int(restaurant), int(decoration.type));
        Node& node = ui::image(parent, "decoration", {.sprite = plainest, .at = decoration.at});
        if (decoration.mirrored) node.setRotation(Vec3(0, 180, 0));
        auto& device = node.add<decorationDevice>();
        device.m_type = decoration.type;
        device.m_resta = restaurant;
    }
}

void addSeats(Node& canvas, canting& level) {
    Node& orders = ui::group(canvas, "seats");
    Node& payments = ui::group(canvas, "payments");
    for (int k = 0; k < seatCount; ++k) {
        const Seat& seat = seats[k];
        // Puts the tip of the bubble's tail 52 from the seat's middle, on the side the guest
        // faces: posOne at -58 gets -110, posFour at 312 gets 364.
        const float reach = seat.facing == LOOKTYPE_LEFT ? -52 : 52;
        // One index ties a seat's bubble, payment group and coins together, so waitPos, moneyTx
        // and moneyPos must keep the same order.
        level.waitPos[k] = addOrderBubble(orders, seat.name, level.m_cantingType, k, seat.facing, {seat.x + reach, 88});
        level.moneyTx[k] = ui::group(payments, seat.name + std::string("Pay"), {.at = {seat.x, 14}});
        level.moneyPos[k] = ui::rig(*level.moneyTx[k], "coins", {.rig = "level/payment", .at = {0, -10}}).hide();
    }
}

}  // namespace

void addDiningRoom(Scene& scene, const Theme& theme, canting& level) {
    Node& canvas = *scene.canvas;
    Node& room = ui::group(canvas, "room");
    ui::image(room, "wall", {.sprite = "UI/room/" + theme.name + "/wall", .at = {0, 152}});
    decorate(room, theme.restaurant, theme.room);

    scene.worldLayer = level.resetPos = ui::group(canvas, "aisle", {.at = {0, counterTop}});
    // The left door comes first and the right one second.
    level.createPos = {ui::group(room, "leftDoor", {.at = {-entranceX, 0}}),
                       ui::group(room, "rightDoor", {.at = {entranceX, 0}})};

    Node& counter = ui::group(canvas, "counter");
    ui::image(counter, "top", {.sprite = "UI/room/" + theme.name + "/counter", .at = {0, counterTop - 26}});
    decorate(counter, theme.restaurant, theme.onCounter);
    addSeats(canvas, level);
}
