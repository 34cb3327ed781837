#pragma once

#include <string>
#include <vector>

#include "framework/data/enums.hpp"
#include "scenes/kit/kit.hpp"

class zhushi;

/// The pieces that the four kitchens are made of.
namespace stations {

/// All layers of a dish share one box, so they stack without offsets.
inline const Vec2 sundaeSize{80, 88}, dishSize{104, 72};
/// Raw food on the heat.
inline const Vec2 cookingSize{88, 64};
/// The name of every kitchen's row of plates.
inline constexpr const char* plateRowName = "plates";

/// A sprite's name with the appliance's level after it.
std::string atLevel(const std::string& sprite, DeviceType appliance);

/// Lets presses and taps on a node reach a station or an item.
template <class Owner, class Tap>
Node& bindTouches(Node& node, Owner& owner, Tap tap) {
    return node.onPress(owner, &Owner::clickDown).onRelease(owner, &Owner::clickUp).onTap(owner, tap);
}

/// A tappable item of the given dish whose only child is its picture.
template <class Item>
Template servedItem(const char* name, int dish, Vec2 tapSize, Vec2 pictureSize, std::string sprite = {}) {
    return [=](Node& parent) -> Node& {
        Node& node = ui::group(parent, name, {.size = tapSize});
        ui::image(node, "picture", {.sprite = sprite, .size = pictureSize});
        Item& item = node.add<Item>();
        item.m_FoodId = dish;
        return bindTouches(node, item, &Item::Click);
    };
}

Node& addGauge(Node& parent, Vec2 at, float scale = 1);
Node& addPadlock(Node& parent, Vec2 at);
/// A looping effect that starts hidden.
Node& addEffect(Node& parent, std::string name, std::string rig, Vec2 at, float scale = 1);
/// The loop a station plays while it works.
void addWorkingSound(Node& station, const std::string& sound);

/// The bin "bin" + id, which puts its ingredient on the row's dishes.
Node& addBin(Node& kitchen, shicaiType ingredient, Vec2 at, Node& plates);
/// Bins side by side along the front edge, from the trash can to the right.
void addBinRow(Node& kitchen, const std::vector<shicaiType>& ingredients, Node& plates);
/// The tray "bin" + id, which puts raw food into the station's slots.
Node& addTray(Node& kitchen, shicaiType food, Vec2 at, Node& slots, Template raw);

struct TableOptions {
    DeviceType appliance;
    Vec2 at;
    Vec2 pitch;  ///< From one place to the next, across and up.
    int columns = 3;
    float lift = 4;  ///< How far the places stand behind the middle of the table.
};
/// The table with its row of places, two to a column from the front left. The places have no plates yet.
Node& addTable(Node& kitchen, RestaurantType restaurant, const TableOptions& options);
/// The table of six plates that the steak house and the seafood deck have.
Node& addPlateTable(Node& kitchen, RestaurantType restaurant, DeviceType appliance, const std::string& plate);

struct BaseOptions {
    const char* name;
    RestaurantType restaurant;
    shicaiType food;
    BaseFood kind = BaseFood_NONE;
    std::string plate;  ///< What it is carried to the customer on.
    std::string sound;  ///< Its sound on the heat; without one it comes ready on a plate.
};
/// What all the bases of dishes have in common.
zhushi& addBase(Node& parent, const BaseOptions& options);

// The stations of each restaurant. They return the row of plates.

Node& addParlour(Node& kitchen);
Node& addSteakHouse(Node& kitchen);
Node& addSeafoodDeck(Node& kitchen);
Node& addSushiBar(Node& kitchen);

}  // namespace stations
