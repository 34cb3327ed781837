#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

/// A rectangle that reports the falling bodies that enter it.
class Trigger : public Component {
public:
    Event<Node&> entered;

    void onEnable() override;
    void onDisable() override;
};

/// Falls from rest each time its node is shown. Its node's rectangle is its collider.
class FallingBody : public Component {
public:
    /// Canvas units a second squared, at a gravity scale of 1.
    static constexpr float gravity = 98.1f;

    float gravityScale = 1;
    Vec2 velocity{0, 0};

    void onEnable() override;
    void onFixedStep() override;

private:
    void touchTriggers(const Rect& swept);
    std::vector<Ref<Trigger>> inside_;
};
