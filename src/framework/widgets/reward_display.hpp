#pragma once

#include <string>

#include "engine/node.hpp"

// How every screen shows a reward, and the progress towards one.

inline constexpr const char* earnedStar = "UI/view/success/ui_3";
inline constexpr const char* emptyStar = "UI/view/success/success_star_1";

/// Puts the picture of a daojuType on one node and the amount on another.
void showReward(Node& icon, Node& amountText, int kind, int amount);
/// "12/27".
std::string progressText(int progress, int goal);
/// Fills a bar, and writes that text on its label.
void showProgress(Node& bar, Node& text, int progress, int goal);

inline constexpr float burstSeconds = 2.5f;

/// The sound of coins.
void playJingle();
/// Plays an effect in the middle of a node. It removes itself, whatever becomes of the screen that asked for it.
void showBurst(const Template& effect, Node& parent);
/// The same, with the jingle of coins a moment later.
void celebrate(Component& screen, const Template& effect, Node& parent);
