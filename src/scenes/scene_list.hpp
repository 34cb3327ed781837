#pragma once

class Engine;

/// Tells the engine how to build every scene and named template of the game.
void registerScenes(Engine& engine);
