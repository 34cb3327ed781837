#pragma once

class Engine;

/// Registers "Start", "LoadingScene" and the falling diamond of the object pool.
void registerStartScenes(Engine& engine);
