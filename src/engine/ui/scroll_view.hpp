#pragma once

#include "engine/touch.hpp"

class Slider;

/// Moves a larger child behind its own clipped rectangle, by drag and wheel, with inertia and firm ends.
class ScrollView : public TouchHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Optional; it follows the view's one axis.
    Ref<Slider> scrollbar;
    /// Raised on the frame after the content has moved, by whatever means, with the new position.
    Event<Vec2> changed;

    /// From (0, 0), which shows the content's lower left corner, to (1, 1).
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void stopMovement() { velocity_ = {0, 0}; }
    bool moving() const { return dragging_ || velocity_ != Vec2(0, 0); }

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void onPress(const Touch&) override { stopMovement(); }
    bool takesDrags() const override { return true; }
    void onDragBegin(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onDragEnd(const Touch&) override { dragging_ = false; }
    void onWheel(Vec2 notches) override;

private:
    Rect contentRect() const;
    void moveBy(Vec2 offset);
    void glide(float time);
    void report();

    Vec2 velocity_{0, 0};
    Vec2 dragged_{0, 0};
    Vec2 reported_{0, 0};
    bool dragging_ = false;
};
