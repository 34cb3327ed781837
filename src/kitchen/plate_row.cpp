/*
 * Looks through a row of places for plates and for dishes that can take an ingredient. Stations
 * feed a row through feedPlates, which offers the ingredient to one dish after another.
 */
#include "kitchen/plate_row.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "kitchen/cooked_item.hpp"

namespace kitchen {

namespace {
Node* plateAt(const Node& place) {
    // A hidden plate counts as no plate, which is how locked places drop out of both searches.
    return place.childCount() > 0 && place.child(0).shown() ? &place.child(0) : nullptr;
}
}  // namespace

Node* emptyPlateAt(const Node& place) {
    Node* plate = plateAt(place);
    return plate && plate->childCount() == 0 ? plate : nullptr;
}

std::vector<zhushi*> dishesOn(const Node& row) {
    std::vector<zhushi*> dishes;
    for (int i = row.childCount() - 1; i >= 0; --i) {
        const Node* plate = plateAt(row.child(i));
        if (!plate) continue;
        for (const Node* item : plate->children()) {
            auto* dish = item->tryGet<zhushi>();
            // A dish on its way out must not swallow an ingredient meant for one that stays.
            if (dish && !dish->isLeaving()) dishes.push_back(dish);
        }
    }
    return dishes;
}

bool feedPlates(const Node& row, int ingredient) {
    for (zhushi* dish : dishesOn(row)) {
        // Stops at the first taker, so one portion never lands on two dishes.
        if (dish->AddMaterial(ingredient)) return true;
    }
    return false;
}

void logNoPlateFound() {
    logError("没找到位置");  // "found no place"
}

}  // namespace kitchen
