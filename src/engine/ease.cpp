/*
 * Maps a share of time to a share of the way, with one formula for each ease; eased() pins both
 * ends to exactly 0 and 1, though the back eases leave that range in between.
 */
#include "engine/ease.hpp"

#include <cmath>
#include <numbers>

namespace {

// Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. OutBack
// mirrors this and so passes 1 before settling.
float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller hops.
float outBounce(float t) {
    const float x = t * 2.75f;
    // A parabola whose lowest point is 1 - height. The first hop runs from x = 1 to 2, touches 1
    // at both ends and dips to 0.75 at 1.5.
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 0.25f);
    if (x < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::OutSine: return std::sin(t * std::numbers::pi_v<float> / 2);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return 1 - inBack(left);
        case Ease::OutBounce: return outBounce(t);
    }
    return t;
}
