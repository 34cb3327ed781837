#include "scenes/scene_list.hpp"

#include "engine/engine.hpp"
#include "scenes/kit/showcase.hpp"

void registerScenes(Engine& engine) {
    registerShowcase(engine);
}
