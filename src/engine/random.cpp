/*
 * Steps a 64-bit state and scrambles it into integers, fractions and points, so equal seeds and
 * equal calls give equal results.
 */
#include "engine/random.hpp"

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    // The 64-bit difference keeps a span wider than an int from overflowing.
    return int(low + std::int64_t(next() % std::uint64_t(std::int64_t(high) - low)));
}

float Random::real(float low, float high) {
    constexpr int floatBits = 24;
    // 24 bits fit a float exactly, so the share stays below 1.
    return mix(low, high, float(next() >> (64 - floatBits)) / (1 << floatBits));
}

Vec2 Random::insideUnitCircle() {
    while (true) {
        const Vec2 point{real(-1, 1), real(-1, 1)};
        if (lengthOf(point) <= 1) return point;
    }
}
