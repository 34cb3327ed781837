#pragma once

#include <optional>

#include "engine/node.hpp"

/// The box around everything that a node and its shown children paint, in canvas units, whether or not it lies on
/// screen. Empty when they paint nothing.
std::optional<Rect> paintedBox(Node& node);

/// How much of the narrower box's width the two have in common, from 0 to 1.
float sharedWidth(const Rect& one, const Rect& other);
