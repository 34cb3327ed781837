#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

/// Something on the screen that listens for touches, though it may lie under a dialog.
struct Target {
    Ref<Node> node;
    std::string path;
};

/// Those of the scene and of the platform's sheets, in tree order.
std::vector<Target> targetsOnScreen();

/// A point at which a press really reaches the node, if a few tries find one.
std::optional<Vec2> reachablePoint(const Node& node, Random& random);

/// The path without its numbers, so that the rows of a list count as one button.
std::string kindOf(const Target& target);

/// Whether it is the button that ends the program.
bool quitsTheGame(const Target& target);
