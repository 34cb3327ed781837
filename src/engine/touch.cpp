#include "engine/touch.hpp"

#include "engine/draw_order.hpp"
#include "engine/ui/graphic.hpp"

namespace {

/// Canvas units a finger may wander before its press becomes a drag.
constexpr float dragThreshold = 10;

std::vector<Ref<TouchHandler>> handlersOf(const Node& node) {
    std::vector<Ref<TouchHandler>> handlers;
    for (const auto& component : node.components()) {
        auto* handler = dynamic_cast<TouchHandler*>(component.get());
        if (handler && handler->enabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

Node* nearestHandler(Node* node) {
    while (node && handlersOf(*node).empty()) node = node->parent();
    return node;
}

Node* nearestDragHandler(Node* node) {
    const auto drags = [](const Ref<TouchHandler>& handler) { return handler->takesDrags(); };
    while (node && std::ranges::none_of(handlersOf(*node), drags)) node = node->parent();
    return node;
}

struct Inherited {
    Affine transform;
};

}  // namespace

Node* TouchRouter::hit(Vec2 point, bool realPress) const {
    if (!Rect::around({0, 0}, canvasSize).contains(point)) return nullptr;
    std::vector<Ref<Node>> under;
    DrawOrder order(engine_, Inherited{}, [&](Node& node, Inherited& state) {
        if (!node.takesTouches && node.childCount() == 0 && engine_.scene().worldLayer != &node) return false;
        state.transform = state.transform * node.localTransform();
        if (state.transform.determinant() == 0) return false;
        if (!node.takesTouches && !node.clipsChildren) return true;
        const bool inside = node.rect().contains(state.transform.inverse()(point));
        if (inside && node.takesTouches) under.emplace_back(node);
        return inside || !node.clipsChildren;
    });
    const Ref<InputModule>& input = engine_.scene().input;
    if (!engine_.held() && input && input->running()) order.walkScene();
    order.walkOverlay();

    // A filter may change the tree, so it is asked only after the walk.
    for (auto node = under.rbegin(); node != under.rend(); ++node) {
        if (!*node) continue;
        Graphic* filter = (*node)->graphic();
        bool caught = !filter;
        if (filter)
            engine_.guarded(**node, [&] { caught = realPress ? filter->catchesPress(point) : filter->covers(point); });
        if (caught) return node->get();
    }
    return nullptr;
}

Node* TouchRouter::nodeAt(Vec2 point) const {
    return hit(point, false);
}

Node* TouchRouter::handlerAt(Vec2 point) const {
    return nearestHandler(nodeAt(point));
}

Node* TouchRouter::lastPressed() const {
    return lastPressed_.get();
}

void TouchRouter::tell(const Ref<Node>& node, void (TouchHandler::*method)(const Touch&)) {
    if (!node) return;
    for (const Ref<TouchHandler>& handler : handlersOf(*node)) {
        if (handler && handler->running()) engine_.guarded(handler->node(), [&] { (*handler.*method)(touch_); });
    }
}

void TouchRouter::press(Vec2 point) {
    if (down_) release(touch_.position);
    engine_.layout();
    down_ = true;
    ++pressCount_;
    touch_ = {point, point};
    Node* target = hit(point, true);
    lastPressed_ = pressed_ = nearestHandler(target);
    if (pressed_) pressedArea_ = pressed_->canvasRect();
    dragTarget_ = nearestDragHandler(target);
    tell(pressed_, &TouchHandler::onPress);
}

void TouchRouter::move(Vec2 point) {
    if (!down_) return;
    touch_.delta = point - std::exchange(touch_.position, point);
    if (!dragging_ && dragTarget_ && lengthOf(point - touch_.pressPosition) > dragThreshold) beginDrag();
    if (dragging_) tell(dragTarget_, &TouchHandler::onDrag);
}

void TouchRouter::beginDrag() {
    dragging_ = true;
    touch_.delta = touch_.position - touch_.pressPosition;
    if (pressed_ != dragTarget_) tell(std::exchange(pressed_, {}), &TouchHandler::onRelease);
    tell(dragTarget_, &TouchHandler::onDragBegin);
}

void TouchRouter::release(Vec2 point) {
    if (!down_) return;
    if (point != touch_.position) move(point);
    down_ = false;
    const Ref<Node> pressed = std::exchange(pressed_, {});
    const bool dragged = std::exchange(dragging_, false);
    const Node* under = handlerAt(point);
    const bool tapped = !dragged && pressed && (pressed == under || (!under && stillOn(*pressed, point)));
    tell(pressed, &TouchHandler::onRelease);
    if (tapped) tell(pressed, &TouchHandler::onTap);
    if (dragged) tell(dragTarget_, &TouchHandler::onDragEnd);
}

// A node that swells or shrinks under a still finger, as a dish does when it takes an ingredient, keeps the tap that
// began on it, unless the finger has left the place it pressed or something now covers the node.
bool TouchRouter::stillOn(Node& pressed, Vec2 point) const {
    return pressedArea_.contains(point) && pressed.shown() && handlerAt(pressed.canvasRect().center()) == &pressed;
}

void TouchRouter::wheel(Vec2 point, Vec2 notches) {
    Node* target = nearestDragHandler(nodeAt(point));
    if (!target) return;
    for (const Ref<TouchHandler>& handler : handlersOf(*target)) {
        if (handler) engine_.guarded(handler->node(), [&] { handler->onWheel(notches); });
    }
}
