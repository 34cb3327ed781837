#pragma once

#include <vector>

#include "engine/node.hpp"

class moneyOrPowerView;
class shopAbout;
struct MapScreen;
struct SceneDefinition;

// All of these draw on the atlases "ui" and "shop"; some offers also show the rig of the atlas "chef".

/// Puts the scene's shopAbout on `owner`. Its popups open as the last children of `canvas`.
shopAbout& addRewardPresenter(Node& owner, Node& canvas, bool inRestaurant = false);

/// The template of the shop, for shopView::open.
Node& buildShop(Node& parent);

/// The templates of the gift packs, the weekly card and the rating and share popups, by offer::Index.
std::vector<Template> offerTemplates();

/// The templates of the popup that shows a reward and of the one that shows a line of text.
Node& buildRewardPopup(Node& parent);
Node& buildMessagePopup(Node& parent);
/// The templates of the showers that follow a reward.
Node& buildCoinBurst(Node& parent);
Node& buildDiamondBurst(Node& parent);

/// Gives the map its counters, its activity buttons and its energy popups.
moneyOrPowerView& addCurrencyBar(const MapScreen& screen);

/// The scene "cloth".
SceneDefinition wardrobeScene();
