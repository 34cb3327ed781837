#pragma once

#include <string>
#include <vector>

class Engine;

inline const std::vector<std::string> startAtlases{"ui", "title"};

/// Registers "Start", "LoadingScene" and the falling diamond of the object pool.
void registerStartScenes(Engine& engine);
