#pragma once

#include "engine/touch.hpp"

/// Turns touches into events.
class Button : public TouchHandler {
public:
    Event<> pressed;
    Event<> released;
    Event<> tapped;

    /// A button that is not interactable still stops touches, and raises nothing.
    bool interactable = true;
    /// Drawn a little smaller while held; the node's own scale is left alone.
    bool sinksWhenHeld = false;
    /// Drawn grey, with everything on it, while not interactable.
    bool greysWhenOff = false;

    bool held() const { return held_; }

    void onPress(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onTap(const Touch& touch) override;
    void onDisable() override { held_ = false; }

private:
    bool held_ = false;
};
