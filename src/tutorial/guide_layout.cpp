#include "tutorial/guide_layout.hpp"

#include <algorithm>

namespace {

/// How far from the chef's shoulder the tail's tip may reach: inwards from the side of her body that faces the screen
/// and up from the top of her hat.
constexpr float innermost = 80, outermost = -180, highest = 60, lowest = -160;
constexpr float step = 10;
/// How far she may step back towards the edge of the screen to make room.
constexpr float stepsBack[] = {0, 25, 50};
/// Where neither side has room, as along a row of buttons at the foot of the screen, how far she may come in.
constexpr float stepsIn[] = {50, 100, 150, 200, 250, 300, 350, 400};
/// The bubble keeps this much of the screen's edge clear.
constexpr float edgeMargin = 4;

struct Candidate {
    Vec2 tip;
    float distance;
};

Rect mirrored(Rect rect, bool mirror) {
    return mirror ? Rect{{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}} : rect;
}

bool clearOf(const Rect& rect, std::span<const Rect> others) {
    return std::ranges::none_of(others, [&](const Rect& other) { return rect.overlaps(other); });
}

bool inside(const Rect& rect, const Rect& area) {
    return rect.min.x >= area.min.x && rect.min.y >= area.min.y && rect.max.x <= area.max.x && rect.max.y <= area.max.y;
}

/// The places for the tail's tip next to her head, the nearest to the one that the table wishes first.
std::vector<Candidate> tipsNear(const Rect& body, bool left, Vec2 wished) {
    const float side = left ? 1.f : -1.f;
    const float shoulder = left ? body.max.x : body.min.x;
    std::vector<Candidate> tips{{wished, 0}};
    for (float in = outermost; in <= innermost; in += step) {
        for (float up = lowest; up <= highest; up += step) {
            const Vec2 tip{shoulder + side * in, body.max.y + up};
            tips.push_back({tip, lengthOf(tip - wished)});
        }
    }
    std::ranges::stable_sort(tips, {}, &Candidate::distance);
    return tips;
}

}  // namespace

Rect chefBodyAt(const GuideStage& stage, bool left, Vec2 place) {
    const Rect body = mirrored(stage.chefBody, !left);
    return {body.min + place, body.max + place};
}

std::array<Rect, 2> bubbleAt(const BalloonShape& shape, Vec2 place) {
    return {Rect{shape.body.min + place, shape.body.max + place},
            Rect{shape.caption.min + place, shape.caption.max + place}};
}

Vec2 tailTipAt(const BalloonShape& shape, Vec2 place, bool chefOnTheLeft) {
    return place + Vec2(chefOnTheLeft ? shape.tail.x : -shape.tail.x, shape.tail.y);
}

namespace {

std::optional<Vec2> bubbleBeside(const GuideStage& stage, const BalloonShape& balloon, const Rect& chef, bool left,
                                 Vec2 wished) {
    const Rect room{stage.screen.min + edgeMargin, stage.screen.max - edgeMargin};
    const auto fits = [&](const Rect& part) {
        return inside(part, room) && !part.overlaps(chef) && clearOf(part, stage.keepClear);
    };
    for (const Candidate& candidate : tipsNear(chef, left, wished)) {
        const Vec2 place = candidate.tip - tailTipAt(balloon, {}, left);
        if (room.contains(candidate.tip) && std::ranges::all_of(bubbleAt(balloon, place), fits)) return place;
    }
    return std::nullopt;
}

}  // namespace

std::optional<GuideArrangement> arrangeGuide(const GuideStage& stage) {
    const Vec2 wishedChef = stage.prefersLeft ? stage.chefLeft : stage.chefRight;
    const Vec2 wishedTip = tailTipAt(stage.shapes.front(), stage.preferredBubble, stage.prefersLeft) - wishedChef;
    // Towards the edge of her side first, on either side, and only then in from it.
    for (const std::span<const float> steps : {std::span<const float>(stepsBack), std::span<const float>(stepsIn)}) {
        const float outwards = steps.data() == stepsBack ? 1.f : -1.f;
        for (const bool left : {stage.prefersLeft, !stage.prefersLeft}) {
            for (int shape = 0; shape < std::ssize(stage.shapes); ++shape) {
                for (const float step : steps) {
                    const float back = outwards * step;
                    const Vec2 chef = (left ? stage.chefLeft : stage.chefRight) - Vec2(left ? back : -back, 0);
                    const Rect body = chefBodyAt(stage, left, chef);
                    if (!clearOf(body, stage.keepClear)) continue;
                    // On her other side the wish is mirrored about her.
                    const Vec2 wished =
                        chef + Vec2(left == stage.prefersLeft ? wishedTip.x : -wishedTip.x, wishedTip.y);
                    const auto bubble = bubbleBeside(stage, stage.shapes[shape], body, left, wished);
                    if (bubble) return GuideArrangement{left, chef, *bubble, shape};
                }
            }
        }
    }
    return std::nullopt;
}
