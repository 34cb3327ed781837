#pragma once

#include "engine/ui/button.hpp"

/// A button that also reports every press and release, whether it is interactable or not.
class CustomButton : public Button {
public:
    Event<> onPointDown;
    Event<> onPointUp;

    void onPress(const Touch& touch) override {
        Button::onPress(touch);
        onPointDown();
    }
    void onRelease(const Touch& touch) override {
        Button::onRelease(touch);
        onPointUp();
    }
};

/// Reports the end of every press on its node.
class PointDown : public TouchHandler {
public:
    Event<> m_delegate;

    void onRelease(const Touch&) override { m_delegate(); }
};
