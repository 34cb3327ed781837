#pragma once

#include <vector>

class Node;
class zhushi;

/// A row's children are places. The first child of a place is its plate; a locked place has none, or hides it.
namespace kitchen {

/// The plate of a place if nothing is on it.
Node* emptyPlateAt(const Node& place);
/// The dishes that rest on the row's plates, in the order in which they are offered ingredients: last place first.
std::vector<zhushi*> dishesOn(const Node& row);
/// Gives the ingredient to the first dish that takes it; false if none does.
bool feedPlates(const Node& row, int ingredient);
void logNoPlateFound();

}  // namespace kitchen
