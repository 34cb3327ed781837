#pragma once

#include "scenes/kit/kit.hpp"

class bigMapView;
class upgradeView;

/// The map's root and the places on it where the other screens of the scene attach themselves.
struct MapScreen {
    Node& root;
    bigMapView& map;
    upgradeView& upgrades;
    Node& hud;     ///< Over the world and under every window.
    Node& popups;  ///< Over the windows.
    Node& signInButton;
    Node& settingsButton;
    Node& getEnergyButton;
};

struct HubButtonOptions {
    TextKey_Idx key = TextKey_Idx_none;
    std::string text;
    std::string icon;
    Vec2 at{0, 0};
};
/// A small card with an "icon" and the caption "Text" across its foot.
Node& addHubButton(Node& parent, std::string name, const HubButtonOptions& options);
