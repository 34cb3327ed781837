#pragma once

/// What the stages are balanced to.
namespace figures {

/// The goal as a share of what the casual pace achieves, at the start and at the end of a restaurant.
inline constexpr float firstGoalShare = 0.38f, lastGoalShare = 0.9f;
/// The goal as a share of what the middle pace achieves, at most, so that a player a little slower than casual can
/// climb to the end too.
inline constexpr float middleGoalShare = 0.97f;
/// After the first levels, the goal as a share of what the beginner pace achieves, at most, at the start and the end
/// of a restaurant.
inline constexpr float firstBeginnerShare = 0.85f, lastBeginnerShare = 1.4f;
/// At most that on a level's first stage, since it opens the next level; in a restaurant's last levels, more than a
/// beginner's median, since there a beginner needs a booster on that stage too.
inline constexpr float levelOpeningBeginnerShare = 0.95f, hardLevelOpeningBeginnerShare = 1.1f;
/// The dishes or likes that may be missed without losing.
inline constexpr int slips = 2;
inline constexpr float shortestStage = 50, longestStage = 140;
/// Of each restaurant's 60 stages, the casual pace wins at least these.
inline constexpr int casualWins = 56;
/// The campaign at the casual pace wins at least these of the 240 main stages.
inline constexpr int casualCampaignWins = 228;
/// The restaurants that the campaign at the beginner pace opens when it buys boosters with its coins.
inline constexpr int beginnerCampaignWithBoostersOpens = 3;
/// The first levels of the game, which a beginner wins; in the very first, hardly anybody leaves angry.
inline constexpr int beginnerLevels = 5, calmLevels = 3, angryInCalmLevels = 1;
/// The first levels of the game, which a slow player wins.
inline constexpr int gentleLevels = 3;
/// The last levels of a restaurant, most of which need both pace and upgrades.
inline constexpr int hardLevels = 5;

}  // namespace figures
