/*
 * Moves the content node inside the view and keeps its ends from coming loose. Drags, gliding and
 * setNormalizedPosition() all pass through moveBy(), which clamps the offset and stops the speed
 * at an end. Each frame turns drag distance into speed or glides, then report() updates the
 * scrollbar and listeners. The flag `vertical` doubles as an index: 1 picks y and 0 picks x.
 */
#include "engine/ui/scroll_view.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/slider.hpp"

namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float glideKept = 0.04f;
constexpr float restingSpeed = 8;
/// Units a second that one notch of the wheel adds.
constexpr float wheelSpeed = 420;

}  // namespace

void ScrollView::onCreate() {
    node().clipsChildren = true;
    if (content) reported_ = content->position();
    if (!scrollbar) return;
    // Set before the listener is added, so the first value does not move the content.
    scrollbar->setValue(normalizedPosition()[vertical]);
    scrollbar->changed.add(*this, [this](float value) {
        Vec2 position = normalizedPosition();
        // report() sets the scrollbar, which calls back here; the tolerance stops that echo from
        // moving the content and killing its speed.
        if (std::abs(std::exchange(position[vertical], value) - value) > 1e-4f) setNormalizedPosition(position);
    });
}

Rect ScrollView::contentRect() const {
    Affine toView = content->localTransform();
    // The content may lie several nodes down, so each transform up to this node is applied in
    // turn.
    for (const Node* up = content->parent(); up && up != &node(); up = up->parent())
        toView = up->localTransform() * toView;
    return toView.bounds(content->rect());
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect view = node().rect(), all = contentRect();
    const Vec2 hidden = all.size() - view.size();
    // A view from 0 to 100 with content from -200 to 100 has 200 hidden, so y is 200 / 200 = 1,
    // the top. With nothing hidden it reports left and top.
    return {hidden.x > 0 ? (view.min.x - all.min.x) / hidden.x : 0,
            hidden.y > 0 ? (view.min.y - all.min.y) / hidden.y : 1};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    const Rect view = node().rect(), all = contentRect();
    stopMovement();
    moveBy(view.min - position * (all.size() - view.size()) - all.min);
}

void ScrollView::moveBy(Vec2 offset) {
    const Rect view = node().rect(), all = contentRect();
    // Content smaller than the view stays at its left and its top.
    const Vec2 allowed{std::min(std::max(offset.x, view.max.x - all.max.x), view.min.x - all.min.x),
                       std::max(std::min(offset.y, view.min.y - all.min.y), view.max.y - all.max.y)};
    if (allowed.x != offset.x) velocity_.x = 0;
    if (allowed.y != offset.y) velocity_.y = 0;
    const Vec2 step = allowed * Vec2(horizontal, vertical);
    if (lengthOf(step) > 1e-3f) content->setAnchoredPosition(content->anchoredPosition() + step);
}

void ScrollView::onFrame() {
    if (!content) return;
    const float time = engine().unscaledFrameTime();
    // The speed closes on the latest drag speed, by 40% in a frame of 0.02 s, so a finger held
    // still lets it fade. A frame of zero time leaves dragged_ to be counted later.
    if (dragging_ && time > 0) velocity_ = mix(velocity_, std::exchange(dragged_, {0, 0}) / time, clamp01(time * 20));
    if (!dragging_) glide(time);
    report();
}

void ScrollView::glide(float time) {
    // The power makes the slowing independent of frame rate: half a second leaves 0.2 of the
    // speed.
    velocity_ *= std::pow(glideKept, time) * Vec2(horizontal, vertical);
    if (lengthOf(velocity_) < restingSpeed) stopMovement();
    // Runs at rest too: a zero offset still pulls content back within the ends after its size or
    // the view's has changed.
    moveBy(velocity_ * time);
}

void ScrollView::report() {
    const Vec2 position = content->position();
    if (scrollbar) scrollbar->setValue(normalizedPosition()[vertical]);
    if (std::exchange(reported_, position) != position) changed(normalizedPosition());
}

void ScrollView::onDisable() {
    dragging_ = false;
    stopMovement();
}

void ScrollView::onDragBegin(const Touch&) {
    dragging_ = true;
    dragged_ = {0, 0};
    stopMovement();
}

void ScrollView::onDrag(const Touch& touch) {
    if (!content) return;
    const Vec2 offset = node().canvasTransform().inverse().direction(touch.delta);
    dragged_ += offset;
    moveBy(offset);
}

void ScrollView::onWheel(Vec2 notches) {
    // A view that is not vertical turns the ordinary wheel into sideways movement. glide() applies
    // the speed and clears any on a locked axis.
    velocity_ += (vertical ? -notches : Vec2(notches.y - notches.x, 0)) * wheelSpeed;
}
