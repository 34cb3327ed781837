#pragma once

/// What the stages are balanced to.
namespace figures {

/// The goal as a share of what the steady robot achieves, at the start and at the end of a restaurant.
inline constexpr float firstGoalShare = 0.55f, lastGoalShare = 0.85f;
/// The dishes or likes that may be missed without losing.
inline constexpr int slips = 2;
inline constexpr float shortestStage = 45, longestStage = 150;
/// The first levels of the game, which a slow player wins.
inline constexpr int gentleLevels = 3;
/// The last levels of a restaurant, most of which need both pace and upgrades.
inline constexpr int hardLevels = 5;

}  // namespace figures
