#pragma once

#include "engine/touch.hpp"

class Image;

/// A value shown as a filled bar, a handle on a track, or both. The player can move it only if it is interactable.
class Slider : public TouchHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool vertical = false;
    bool interactable = false;
    Ref<Image> fill;
    /// A child that travels along the slider's rectangle.
    Ref<Node> handle;
    Event<float> changed;

    float value() const { return value_; }
    /// Clamps the value to the range.
    void setValue(float value);
    /// The value as a share of the range.
    float share() const;

    void onCreate() override;
    void onLayout() override;
    void onPress(const Touch& touch) override { follow(touch); }
    bool takesDrags() const override { return interactable; }
    void onDrag(const Touch& touch) override { follow(touch); }

private:
    void follow(const Touch& touch);
    float travel() const;
    float value_ = 0;
};

/// The slider that a scroll view keeps in step with its content.
class Scrollbar : public Slider {
public:
    Scrollbar() { interactable = true; }
};
