#pragma once

#include <cstdint>

#include "engine/math.hpp"

/// A seeded source of numbers that gives the same run on every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int range(int low, int high);
    float real(float low, float high);
    bool chance(float probability) { return real(0, 1) < probability; }
    Vec2 insideUnitCircle();

private:
    std::uint64_t next();
    std::uint64_t state_;
};
