#pragma once

#include "engine/component.hpp"

/// A dish or a machine that swells while it is held.
class Pressable : public Component {
public:
    static constexpr float seconds = 0.05f;
    static constexpr float itemSwell = 1.1f, machineSwell = 1.05f;

    explicit Pressable(float swell = itemSwell, const char* pressSound = nullptr) : swell_(swell), sound_(pressSound) {}

    void clickDown();
    void clickUp();

private:
    float swell_;
    const char* sound_;
};
