#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"

/// What a reward popup shows.
struct RewardCard {
    std::string icon;
    std::string amountText;
    int kind = 0;     // a daojuType
    int amount = -1;  // for the caption
};

/// Popups that are made from a template: a root that covers its parent, with the panel that moves as its child 0.
/// They move on unscaled time, since a popup that stood still during a pause would block the way out of it.
namespace popup {

inline constexpr float quick = 0.2f;  // seconds, for rewards and messages
inline constexpr float offer = 0.25f;

/// Makes a popup over a parent and grows its panel.
Node& open(const Template& build, Node& parent, float seconds = offer);
/// Opens one of a list of offers that the player has asked to see, and reports it.
void openOffer(const std::vector<Template>& offers, int index, Node& parent);

/// Opens a reward popup, whose panel holds "icon", "num", "tip" and "ok".
Node& openReward(const Template& build, Node& parent, const RewardCard& card);
/// Opens a popup of one line, whose panel holds "des" and "ok". It closes itself.
Node& openMessage(const Template& build, Node& parent, const std::string& text);
/// Lets the popup's "ok" act on the first tap only.
void onConfirm(Node& root, Callback<> confirmed);

}  // namespace popup
