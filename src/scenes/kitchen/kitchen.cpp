/*
 * Puts a restaurant's kitchen on the canvas: the recipe book, the worktop, the stations, the bin
 * and, in the parlour, two spots for the tutorial. The restaurant type picks the book, the
 * worktop's picture and the stations. For other restaurants the list of spots stays empty.
 */
#include "scenes/kitchen/kitchen.hpp"

#include "framework/data/constants.hpp"
#include "kitchen/recipe_book.hpp"
#include "kitchen/upgrades.hpp"
#include "scenes/kitchen/recipes.hpp"
#include "scenes/kitchen/stations.hpp"

namespace {

Node& addStations(Node& root, RestaurantType restaurant) {
    switch (restaurant) {
        case RESTAURANT_TYPE_BINGJILING: return stations::addParlour(root);
        case RESTAURANT_TYPE_NIUPAI: return stations::addSteakHouse(root);
        case RESTAURANT_TYPE_HAIXIAN: return stations::addSeafoodDeck(root);
        // Other values end up at the sushi bar, but addKitchen asks for the recipe book first, and
        // that throws for a type outside its four books.
        default: return stations::addSushiBar(root);
    }
}

}  // namespace

KitchenParts addKitchen(Node& canvas, RestaurantType restaurant) {
    Node& root = ui::screen(canvas, "kitchen");
    root.add<foodManager>().m_AllFood = recipeBook(restaurant);
    ui::image(root, "worktop", {.sprite = foodFolderOf(restaurant) + "worktop", .at = {0, -153}});
    // Dishes fly over every station, and into the bin.
    addStations(root, restaurant).moveToFront();
    // The bin is added after the plate row has moved to the front, so it is drawn over the dishes
    // that drop into it.
    KitchenParts parts{
        .root = root,
        .trashBin = ui::rig(root, "trash", {.rig = "kitchen/trash", .clip = "0", .at = {-270, -258}, .loop = false}),
    };
    if (restaurant == RESTAURANT_TYPE_BINGJILING) {
        parts.tutorialSpots = {ui::group(root, "spot0", {.at = {-170, -243}, .size = stations::sundaeSize}),
                               ui::group(root, "spot1", {.at = {-70, -243}, .size = stations::sundaeSize})};
    }
    return parts;
}
