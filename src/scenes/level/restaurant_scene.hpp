#pragma once

class Engine;

/// Adds "canting1" to "canting4": one dining room and one set of dialogs, each with its own theme and kitchen.
void registerRestaurants(Engine& engine);
