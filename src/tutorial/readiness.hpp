#pragma once

class Node;

/// What the kitchen must have ready before a guide stops the clock and asks for a tap on it. Each is a Readiness.
namespace ready {

/// No part of the machine, such as its lid, is still on the move.
bool atRest(const Node& machine);
/// The freezer, kettle or sauce machine has a portion to give.
bool portion(const Node& machine);
/// A dish or a drink stands still at the place, and a guest is waiting to be served.
bool toServe(const Node& place);

}  // namespace ready
