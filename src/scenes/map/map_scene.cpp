/*
 * Puts the map scene together: first the screen with its two views, then the shop, the rewards and
 * the lessons that attach to it. Nodes added later lie in front of their earlier siblings, so the
 * order of the calls is also the order of depth. The later steps reach the screen through the
 * references in MapScreen.
 */
#include "scenes/map/map_scene.hpp"

#include "framework/debug/statistics_writer.hpp"
#include "framework/services/audio_manager.hpp"
#include "map/upgrade_window.hpp"
#include "map/world_map.hpp"
#include "scenes/kit/questions.hpp"
#include "scenes/map/map_parts.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/shop/shop.hpp"
#include "scenes/tutorial/lessons.hpp"
#include "shop/products.hpp"
#include "shop/reward_presenter.hpp"

namespace {

MapScreen addMapScreen(Node& canvas) {
    Node& root = ui::screen(canvas, "map");
    // Both views are made before any part, since the parts wire their taps to them and fill their
    // fields.
    bigMapView& map = root.add<bigMapView>();
    upgradeView& upgrades = root.add<upgradeView>();
    addWorld(root, map, upgrades);
    Node& hud = addHub(root, map, upgrades);
    addUpgradeWindow(root, upgrades);
    addLevelPanels(root, map);
    addGatePopups(root, map);
    Node& popups = ui::screen(root, "popups");
    addCeremony(root, map);
    ui::exitDialog(root, map);
    map.m_touchShield = ui::dim(root, "touchShield", 0).hide();

    // Works only after the parts above have been built, as they set these fields.
    Node& menu = *map.m_MenuTip;
    Node& getEnergy = map.m_needPowerTip->child("body/getEnergy");
    return {root, map, upgrades, hud, popups, menu.child("signIn"), menu.child("settings"), getEnergy};
}

void addShop(const MapScreen& screen) {
    screen.map.m_vipBut->onTap(addRewardPresenter(screen.root, screen.root), &shopAbout::showZhouka);
    screen.map.m_shopView = screen.upgrades.m_shopView = buildShop;
    // Has to come before the next line, which picks the share offer out of this list.
    screen.map.m_libao = offerTemplates();
    screen.map.m_unUpSharePre = screen.map.m_libao.at(offer::share);
    addCurrencyBar(screen);
    screen.hud.child("menu").moveToFront();  // Its tray comes down over the bar's buttons.
}

void buildMapScene(Scene& scene) {
    audioManager::addTo(*scene.root, "music_map");
    scene.root->add<text>();
    const MapScreen screen = addMapScreen(*scene.canvas);
    addShop(screen);
    addRewards(screen);
    addMapLessons(screen.root);
}

}  // namespace

// The tiles of the four restaurants' upgrades come in with the tab that shows them.
SceneDefinition mapScene() {
    return {.build = buildMapScene, .atlases = {"ui", "map", "chef", "shop", "rewards", "tiles"}};
}
