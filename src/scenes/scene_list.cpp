#include "scenes/scene_list.hpp"

#include "engine/engine.hpp"

void registerScenes(Engine& engine) {
    (void)engine;
}
