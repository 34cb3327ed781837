#pragma once

#include <vector>

/// A function of time that runs smoothly through its keys.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  // slopes on either side
        float outTangent = 0;
    };

    std::vector<Key> keys;  // in order of time
    bool loops = false;     // after the last key; otherwise it holds, as it does before the first

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    /// Gives an inner key one slope, between those to its neighbours: weight -1 is the one before, 1 the one after.
    void smoothTangents(int index, float weight);
};
