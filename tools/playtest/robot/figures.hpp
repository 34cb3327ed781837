#pragma once

/// What the stages are balanced to.
namespace figures {

/// The goal as a share of what the casual pace achieves, at the start and at the end of a restaurant.
inline constexpr float firstGoalShare = 0.55f, lastGoalShare = 0.9f;
/// The dishes or likes that may be missed without losing.
inline constexpr int slips = 2;
inline constexpr float shortestStage = 50, longestStage = 140;
/// Of each restaurant's 60 stages, the casual pace wins at least these.
inline constexpr int casualWins = 56;
/// The campaign at the casual pace wins at least these of the 240 main stages.
inline constexpr int casualCampaignWins = 228;
/// The first levels of the game, which a beginner wins; in the very first, hardly anybody leaves angry.
inline constexpr int beginnerLevels = 5, calmLevels = 3, angryInCalmLevels = 1;
/// The first levels of the game, which a slow player wins.
inline constexpr int gentleLevels = 3;
/// The last levels of a restaurant, most of which need both pace and upgrades.
inline constexpr int hardLevels = 5;

}  // namespace figures
