/*
 * Registers one scene per theme and, when the engine builds it, assembles a whole restaurant level
 * on the scene's canvas. buildRestaurant first adds the level, its view and the booster
 * descriptions as components, then passes them to the builders, which store nodes in them and bind
 * taps to their methods. The dining room, kitchen and dialogs meet only through these shared
 * components.
 */
#include "scenes/level/restaurant_scene.hpp"

#include "framework/services/audio_manager.hpp"
#include "level/booster_descriptions.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "scenes/kit/questions.hpp"
#include "scenes/kitchen/kitchen.hpp"
#include "scenes/level/parts.hpp"
#include "scenes/shop/shop.hpp"
#include "scenes/tutorial/lessons.hpp"

namespace {

constexpr float worldUnitsPerCanvasUnit = 0.01f;

void addSound(Scene& scene, const Theme& theme) {
    audioManager& sound = audioManager::addTo(*scene.root, "music_" + theme.name);
    sound.isNeedDeltaClip = false;
    // Looks up the level at each call instead of capturing it, and answers false while no level
    // exists.
    sound.isStageOver = [] { return canting::instance && canting::instance->m_isGameOver; };
}

// Gives the level the bin itself but the view the rig found below it.
void connectKitchen(const KitchenParts& kitchen, canting& level, cantingView& view) {
    level.lajitong = kitchen.trashBin;
    level.m_techFoodTar = kitchen.tutorialSpots;
    view.m_laji = kitchen.trashBin.findBelow<Rig>();
}

void buildRestaurant(Scene& scene, const Theme& theme) {
    Node& canvas = *scene.canvas;
    auto& level = canvas.add<canting>();
    auto& view = canvas.add<cantingView>();
    auto& descriptions = canvas.add<djDes>();
    level.m_cantingType = theme.restaurant;
    level.m_canvas = canvas;
    level.m_cantingView = view;
    // Stores the builder without calling it, so no shop is built at this point.
    view.m_shopView = buildShop;

    addSound(scene, theme);
    addDiningRoom(scene, theme, level);
    castCustomers(level);
    connectKitchen(addKitchen(canvas, theme.restaurant), level, view);
    addStatusBar(canvas, level, view);
    addRestaurantLessons(level);

    addStartSequence(canvas, view);
    addReviveOffer(canvas, view);
    addStopRulePopup(canvas, view);
    addFailPanel(canvas, view, descriptions);
    addSuccessPanel(canvas, level, view);
    addBoosterDescriptions(canvas, descriptions);
    addPausePanel(canvas, view);
    ui::exitDialog(canvas, view);
    addRewardPresenter(canvas, canvas, true);
}

}  // namespace

void registerRestaurants(Engine& engine) {
    for (const Theme& theme : themes()) {
        // The build function keeps a reference to the theme and runs later. That holds because
        // themes() returns a static vector; a temporary list would leave it dangling.
        engine.addScene(sceneOfRestaurant(theme.restaurant),
                        {.build = [&theme](Scene& scene) { buildRestaurant(scene, theme); },
                         .atlases = {"ui", "level", "chef", "customers", "shop", theme.name, theme.name + "_tiles"},
                         .canvasScale = worldUnitsPerCanvasUnit});
    }
}
