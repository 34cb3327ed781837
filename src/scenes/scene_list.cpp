#include "scenes/scene_list.hpp"

#include "engine/engine.hpp"
#include "framework/app/app_controller.hpp"
#include "scenes/kit/showcase.hpp"
#include "scenes/level/restaurant_scene.hpp"
#include "scenes/map/map_scene.hpp"
#include "scenes/shop/shop.hpp"
#include "scenes/start/start_scenes.hpp"

void registerScenes(Engine& engine) {
    createLongLivedObject();  // Before any frame, so that a bad table stops the game.
    registerStartScenes(engine);
    registerRestaurants(engine);
    engine.addScene(AllMap::DADITU, mapScene());
    engine.addScene(AllMap::CLOTH, wardrobeScene());
    registerShowcase(engine);
}
