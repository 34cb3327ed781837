#pragma once

#include "framework/profile/reward.hpp"
#include "scenes/kit/kit.hpp"

class GoalScreen;

/// Pieces that several of the reward screens are made of.
namespace parts {

/// The "icon" of a reward with its amount, "num", under it.
Node& prize(Node& parent, std::string name, Reward reward, Vec2 at, float size);
/// Turning rays and glints, to stand behind a prize.
Node& halo(Node& parent, Vec2 at, float size);
/// A blue button with the mark of a video.
Node& videoButton(Node& parent, std::string name, std::string text, Vec2 at, Vec2 size = {160, 56});
/// Hides a button behind a clock. Returns the label of the time.
Label& countdownCover(Node& button);
/// The tick and the word on something that is finished.
Node& doneMark(Node& parent, std::string name, Vec2 at);
/// The hidden popup "smallTip", which says that a restaurant is not open yet.
void addLockedTip(GoalScreen& screen);

std::string doubleCaption();
std::string againCaption();

}  // namespace parts
