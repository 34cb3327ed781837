#pragma once

#include <string>
#include <vector>

class Engine;

/// Only what the splash shows, as the first picture waits for them.
inline const std::vector<std::string> startAtlases{"title"};

/// Registers "Start", "LoadingScene" and the falling diamond of the object pool.
void registerStartScenes(Engine& engine);
