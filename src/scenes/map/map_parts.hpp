#pragma once

#include "scenes/map/map_screen.hpp"

// The parts of the scene "map", from back to front.

/// The islands, their roads and all that stands still on them.
void addTerrain(Node& parent);
/// The scrolling world: the terrain, the buildings, the level buttons and the chef.
void addWorld(Node& root, bigMapView& map, upgradeView& upgrades);
Node& addHub(Node& root, bigMapView& map, upgradeView& upgrades);
void addUpgradeWindow(Node& root, upgradeView& upgrades);
/// The panels of a main and of a special level.
void addLevelPanels(Node& root, bigMapView& map);
/// The popups that tell why a level or a restaurant cannot be played yet.
void addGatePopups(Node& root, bigMapView& map);
void addCeremony(Node& root, bigMapView& map);

// The pages of the upgrade window.
void addIngredientsPage(Node& body, upgradeView& upgrades);
void addAppliancesPage(Node& body, upgradeView& upgrades);
void addRestaurantPages(Node& body, upgradeView& upgrades);

/// The labels "now" and "next" with an arrow between them, around a place.
void addChange(Node& parent, Vec2 at);
/// The price of an upgrade: a coin and the label "money".
Node& addPrice(Node& parent, Vec2 at);
