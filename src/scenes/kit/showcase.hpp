#pragma once

class Engine;

/// Registers "showcase", a scene for developers with every piece of the kit on it.
void registerShowcase(Engine& engine);
