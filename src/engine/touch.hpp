#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

class Engine;

/// The finger or the mouse, in canvas units.
struct Touch {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
};

/// Receives the presses on its node, and those on nodes below that have no handler of their own.
/// Every enabled handler of that node is told. Its node takes touches from its creation on.
class TouchHandler : public Component {
public:
    virtual void onPress(const Touch&) {}
    /// Ends every press, wherever the finger is, also one that a drag has cancelled.
    virtual void onRelease(const Touch&) {}
    /// Follows the release when the finger is still on the node and nothing was dragged.
    virtual void onTap(const Touch&) {}

    /// A drag or a turn of the wheel goes to the nearest node, from the pressed one up, with a handler that says yes.
    virtual bool takesDrags() const { return false; }
    virtual void onDragBegin(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    virtual void onDragEnd(const Touch&) {}
    /// Notches: x to the right, y away from the player.
    virtual void onWheel(Vec2 /*notches*/) {}
};

/// On every scene's node "EventSystem". While it is disabled no touch reaches the scene.
class InputModule : public Component {};

/// Follows one press from the node under it to its release.
class TouchRouter {
public:
    explicit TouchRouter(Engine& engine) : engine_(engine) {}

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void wheel(Vec2 point, Vec2 notches);

    /// The topmost node that would take a press here. Asking changes nothing.
    Node* nodeAt(Vec2 point) const;
    /// The node whose handlers that press would reach.
    Node* handlerAt(Vec2 point) const;
    /// The node whose handlers got the last press, if any did.
    Node* lastPressed() const;
    bool isDown() const { return down_; }
    int pressCount() const { return pressCount_; }
    const Touch& touch() const { return touch_; }

private:
    Node* hit(Vec2 point, bool realPress) const;
    void beginDrag();
    void tell(const Ref<Node>& node, void (TouchHandler::*method)(const Touch&));
    /// Whether a release here, off the pressed node, still taps it.
    bool stillOn(Node& pressed, Vec2 point) const;

    Engine& engine_;
    Touch touch_;
    Ref<Node> lastPressed_;
    Ref<Node> pressed_;
    Rect pressedArea_;  // the pressed node's, on the canvas, when it was pressed
    Ref<Node> dragTarget_;
    int pressCount_ = 0;
    bool down_ = false;
    bool dragging_ = false;
};
