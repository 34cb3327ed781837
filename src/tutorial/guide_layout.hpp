#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.hpp"

/// One shape of the chef's speech bubble, as it is drawn for a chef on the left; on the right it is mirrored.
struct BalloonShape {
    // About the bubble's place, and the same on either side.
    Rect body;
    Rect caption;  ///< "Tap to continue", under the body.
    Vec2 tail;     ///< The tip of the tail.
};

/// What the guide can move, and where it would rather have it.
struct GuideStage {
    Rect screen;
    std::vector<Rect> keepClear;  ///< The hole and everything the words speak of.
    Vec2 chefLeft, chefRight;     ///< Her place on either side.
    Rect chefBody;                ///< Her body about her place, facing in from the left.
    bool prefersLeft = true;
    Vec2 preferredBubble;              ///< The bubble's place that the table gives, on the preferred side.
    std::vector<BalloonShape> shapes;  ///< The first is the usual one; the others are tried when it cannot fit.
};

struct GuideArrangement {
    bool chefOnTheLeft = true;
    Vec2 chef;
    Vec2 bubble;
    int shape = 0;

    bool operator==(const GuideArrangement&) const = default;
};

/// The chef's body where she stands.
Rect chefBodyAt(const GuideStage& stage, bool left, Vec2 place);
/// The bubble's body and caption where it is, and its tail's tip.
std::array<Rect, 2> bubbleAt(const BalloonShape& shape, Vec2 place);
Vec2 tailTipAt(const BalloonShape& shape, Vec2 place, bool chefOnTheLeft);

/// Puts the chef and her bubble on the screen clear of everything to be kept clear and of each other, as near to the
/// table's wishes as they can be: the chef on her side if she can, and the bubble talking into her ear. Nothing if
/// no place is clear.
std::optional<GuideArrangement> arrangeGuide(const GuideStage& stage);
