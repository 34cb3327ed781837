/*
 * Works out where nodes are and how large, from anchors, pivot, scale and rotation. Nothing is
 * cached: sizes, positions and transforms are computed on request by walking up the parents, so
 * setters just store values. Local transforms are chained into world space, and canvasTransform
 * then takes out the scene's scale.
 */
#include <cmath>

#include "engine/engine.hpp"
#include "engine/node.hpp"

namespace {

/// A turn about x or y, seen from the front, squeezes the other axis.
Affine foreshortened(Affine flat, Vec3 rotation) {
    if (rotation.x == 0 && rotation.y == 0) return flat;
    // A turn of 60 degrees about y halves the width, and one of 180 gives a factor of -1, which
    // mirrors.
    const Vec2 squeeze{std::cos(toRadians(rotation.y)), std::cos(toRadians(rotation.x))};
    return {flat.x * squeeze, flat.y * squeeze, flat.origin};
}

}  // namespace

Vec2 Node::anchorPoint() const {
    if (!parent_) return {0, 0};
    // The common centred case, answered without asking for the parent's size.
    if (anchorMin_ == anchorMax_ && anchorMin_ == parent_->pivot_) return {0, 0};
    // In a parent 100 wide with its pivot at 0.5, both anchors at 1 give (1 - 0.5) * 100 = 50, the
    // right edge.
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->size();
}

Vec3 Node::position() const {
    return {anchorPoint() + anchored_, z_};
}

Node& Node::setPosition(Vec3 position) {
    z_ = position.z;
    return setPosition(Vec2(position.x, position.y));
}

Node& Node::setPosition(Vec2 position) {
    // The reverse of position(), so the result depends on the anchors, pivots and parent size at
    // the time of the call.
    return setAnchoredPosition(position - anchorPoint());
}

Node& Node::setX(float x) {
    return setPosition(Vec2(x, position().y));
}

Node& Node::setY(float y) {
    return setPosition(Vec2(position().x, y));
}

Node& Node::setZ(float z) {
    z_ = z;
    return *this;
}

Node& Node::setScale(Vec3 scale) {
    scale_ = scale;
    return *this;
}

Node& Node::setRotation(Vec3 degrees) {
    rotation_ = degrees;
    return *this;
}

Vec3 Node::worldPosition() const {
    if (!parent_) return position();
    float z = 0;
    // Depth is a plain sum up the tree, untouched by scale or rotation.
    for (const Node* node = this; node; node = node->parent_) z += node->z_;
    return {worldTransform().origin, z};
}

Node& Node::setWorldPosition(Vec3 position) {
    if (!parent_) return setPosition(position);
    const Vec2 local = parent_->worldTransform().inverse()({position.x, position.y});
    return setPosition(Vec3(local, position.z - parent_->worldPosition().z));
}

void Node::translate(Vec3 offset) {
    // The node's own turn without its scale: at 90 degrees about z, an offset of 10 along x moves
    // it 10 up.
    const Affine turn = foreshortened(Affine::of({0, 0}, rotation_.z, {1, 1}), rotation_);
    setWorldPosition(worldPosition() + Vec3(turn.direction({offset.x, offset.y}), offset.z));
}

Vec2 Node::size() const {
    if (!parent_ || anchorMin_ == anchorMax_) return sizeDelta_;
    return sizeDelta_ + (anchorMax_ - anchorMin_) * parent_->size();
}

Node& Node::setSize(Vec2 wanted) {
    // Cleared so that size() returns the span between the anchors alone. With a span of 200 and a
    // wanted width of 150, the delta becomes -50.
    sizeDelta_ = {0, 0};
    return setSizeDelta(wanted - size());
}

Node& Node::setSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    return *this;
}

Node& Node::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    return *this;
}

Node& Node::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    return *this;
}

Node& Node::setAnchoredPosition(Vec2 position) {
    anchored_ = position;
    return *this;
}

Node& Node::stretch(float margin) {
    // The margin counts on both sides: 10 makes the rectangle 20 smaller each way.
    return setAnchors({0, 0}, {1, 1}).setAnchoredPosition({0, 0}).setSizeDelta(Vec2(-2 * margin));
}

Rect Node::rect() const {
    const Vec2 extent = size();
    // The pivot is the origin: a width of 100 with the pivot at 0.25 runs from -25 to 75.
    return {-pivot_ * extent, (Vec2(1, 1) - pivot_) * extent};
}

Affine Node::localTransform() const {
    return foreshortened(Affine::of(anchorPoint() + anchored_, rotation_.z, {scale_.x, scale_.y}), rotation_);
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Affine Node::canvasTransform() const {
    Engine& e = engine();
    const bool inScene = e.scene().root && isInside(*e.scene().root);
    // Nodes under the scene's root are divided by its canvasScale, and others are taken to be in
    // canvas units already.
    return Affine::of({0, 0}, 0, Vec2(inScene ? 1 / e.scene().canvasScale : 1)) * worldTransform();
}

bool Node::containsCanvasPoint(Vec2 point) const {
    const Affine transform = canvasTransform();
    // The determinant is tested first, because the inverse of a flattened map sends all points to
    // the pivot, which would usually count as a hit.
    return transform.determinant() != 0 && rect().contains(transform.inverse()(point));
}
