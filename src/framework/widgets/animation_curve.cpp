/*
 * Finds the two keys around a time and blends their values and slopes with a cubic.
 */
#include "framework/widgets/animation_curve.hpp"

#include <algorithm>
#include <cmath>

float AnimationCurve::evaluate(float time) const {
    if (keys.empty()) return 0;
    const float first = keys.front().time, length = keys.back().time - first;
    // Wraps the time into the keyed range: with keys from 1 to 3, time 6 becomes 1 + fmod(5, 2) =
    // 2.
    if (loops && length > 0 && time > first) time = first + std::fmod(time - first, length);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Key &a = *(next - 1), &b = *next;
    // The next key is strictly later than the time, so span is above zero.
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.outTangent) +
           t * t * ((1 + 2 * u) * b.value - u * span * b.inTangent);
}

void AnimationCurve::smoothTangents(int index, float weight) {
    const auto slope = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
    Key& key = keys.at(index);
    // Weight 0 gives the mean: slopes 2 and 4 make 3. An end key lacks a neighbour, and at()
    // throws.
    key.inTangent = key.outTangent =
        std::lerp(slope(keys.at(index - 1), key), slope(key, keys.at(index + 1)), (1 + weight) / 2);
}
