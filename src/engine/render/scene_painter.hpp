#pragma once

#include "engine/math.hpp"

class DrawList;
class Engine;

/// Fills the list with the open scene and the overlay.
void paintScene(Engine& engine, DrawList& list, Rect viewport);
