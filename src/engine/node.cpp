/*
 * Keeps the scene tree: nodes own their children, move between parents and pass changes down.
 * Moves go through detach, which hands over ownership and marks the engine's roster stale, and
 * changes of visibility go through refresh. destroy queues a node with the engine, while
 * destroyNow runs the hooks, expires the references and parks the node in the engine's graveyard.
 * instantiate builds a template first and refreshes the finished object afterwards.
 */
#include "engine/node.hpp"

#include <stdexcept>

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/scheduler.hpp"
#include "engine/type_name.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

Node& Node::addChild(std::string childName) {
    Node& added = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    added.parent_ = this;
    return added;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(path() + " has no child " + std::to_string(index));
    return *children_[index];
}

Node& Node::child(std::string_view childPath) const {
    if (Node* found = find(childPath)) return *found;
    throw std::out_of_range(path() + " has no child " + std::string(childPath));
}

Node* Node::find(std::string_view childPath) const {
    const auto slash = childPath.find('/');
    for (const auto& candidate : children_) {
        if (candidate->name != childPath.substr(0, slash)) continue;
        // For "wait/Slider" this level matches "wait" and passes "Slider" down. The first child of
        // that name decides: a later sibling with the same name is not tried.
        return slash == childPath.npos ? candidate.get() : candidate->find(childPath.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::findDeep(std::string_view wanted) const {
    for (const auto& candidate : children_) {
        if (candidate->name == wanted) return candidate.get();
        if (Node* found = candidate->findDeep(wanted)) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> result;
    result.reserve(children_.size());
    for (const auto& each : children_) result.push_back(each.get());
    return result;
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

std::string Node::path() const {
    // The topmost node is left out of the path unless it is the one asked, so a grandchild of the
    // top reads "Scene/Canvas".
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

// Needs a parent. The caller must keep the result, or the node and all below it are deleted.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    engine().rosterStale_ = true;
    return self;
}

void Node::setParent(Node& newParent, Keep keep) {
    if (!alive() || !newParent.alive()) throw std::logic_error("cannot move " + path() + ": destroyed");
    // Also refuses the node itself, since isInside counts a node as inside itself. A cycle would
    // make the walks up the tree endless.
    if (newParent.isInside(*this)) throw std::logic_error("cannot put " + path() + " inside itself");
    // Read before the move, because both positions are worked out from the old parent.
    const Vec3 local = position();
    const Vec3 world = worldPosition();
    const Affine oldSpace = parent_->worldTransform();
    newParent.children_.push_back(detach());
    parent_ = &newParent;
    // Anchors now refer to the new parent's rectangle, so the same local position may need another
    // anchored_ value.
    setPosition(local);
    if (keep == Keep::World) {
        const Affine newSpace = newParent.worldTransform();
        if (newSpace.determinant() != 0) {
            // If the old space doubles lengths along x and the new one quadruples them, the scale
            // is halved and the drawn width stays.
            scale_.x *= lengthOf(oldSpace.x) / lengthOf(newSpace.x);
            scale_.y *= lengthOf(oldSpace.y) / lengthOf(newSpace.y);
        }
        setWorldPosition(world);
    }
    refresh(newParent.shown());
}

int Node::siblingIndex() const {
    int index = 0;
    while (parent_ && parent_->children_[index].get() != this) ++index;
    return index;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    Node& owner = *parent_;
    auto self = detach();
    // The count is taken after detach. With three children moveToFront passes 3, which is clamped
    // to 2, the end of the two that remain.
    owner.children_.insert(owner.children_.begin() + std::clamp(index, 0, owner.childCount()), std::move(self));
    parent_ = &owner;
}

void Node::moveToFront() {
    if (parent_) setSiblingIndex(parent_->childCount());
}

bool Node::shown() const {
    return active_ && alive() && (!parent_ || parent_->shown());
}

Node& Node::setActive(bool active) {
    if (active_ == active) return *this;
    active_ = active;
    // Under a hidden parent nothing changes on screen. The new value is read when the parent is
    // refreshed.
    if (!parent_ || parent_->shown()) refresh(true);
    return *this;
}

void Node::refresh(bool parentShown) {
    // A hook may hide, add or destroy nodes, so what it can change is read anew after each one.
    const auto isShown = [&] { return parentShown && shown(); };
    // Walked by index, because a hook that adds a component may move the vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh(isShown());
    for (Node* each : children()) {
        // The list is a copy, so a child that a hook has moved elsewhere is still in it and is
        // skipped by the parent test.
        if (each->active_ && each->parent_ == this) each->refresh(isShown());
    }
}

void Node::destroy(float delay) {
    // The node owns the callback, so nothing is called if it is gone before the delay ends.
    if (delay > 0) return engine().scheduler().addCall(*this, delay, false, {*this, [this] { destroy(); }});
    // The flag lets a node into the queue once, however often destroy is called.
    if (!std::exchange(doomed_, true)) engine().doomed_.emplace_back(this);
}

void Node::destroyNow() {
    // Stops a repeated call from an onDestroy hook, and leaves a node without a parent alone.
    if (dying_ || !parent_) return;
    // The hooks run while the node is still in the tree and references to it still work. Detaching
    // comes last, and the graveyard keeps the memory for callers that are still using the node.
    announceDestruction();
    expireAll();
    engine().graveyard_.push_back(detach());
}

void Node::announceDestruction() {
    if (std::exchange(dying_, true)) return;
    doomed_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Refreshed as hidden before onDestroy, which is kept for components that were created.
        component.refresh(false);
        if (component.created_) engine().guarded(*this, [&] { component.onDestroy(); });
    }
    for (Node* each : children()) each->announceDestruction();
}

void Node::expireAll() {
    expire();
    for (const auto& component : components_) {
        component->running_ = false;
        component->expire();
    }
    for (const auto& each : children_) each->expireAll();
}

void Node::adopt(Component* component, unsigned hooks) {
    components_.emplace_back(component);
    component->node_ = this;
    component->hooks_ = hooks;
    if (auto* look = dynamic_cast<Graphic*>(component)) {
        if (graphic_) throw std::logic_error(path() + " has a graphic already");
        graphic_ = look;
    }
    // hooksOf sees which methods a type overrides. Being a Rig is found by this cast instead.
    if (dynamic_cast<Rig*>(component)) component->hooks_ |= Component::RigHook;
    if (dynamic_cast<TouchHandler*>(component)) takesTouches = true;
    engine().hasUncreated_ = true;
}

void Node::throwMissing(const char* type) const {
    throw std::logic_error(path() + " has no " + readableTypeName(type));
}

Image& Node::image() const {
    return get<Image>();
}
Label& Node::label() const {
    return get<Label>();
}
Rig& Node::rig() const {
    return get<Rig>();
}

Event<>& Node::tapEvent() {
    // Asking for the event is enough to make the node a Button.
    return getOrAdd<Button>().tapped;
}
Event<>& Node::pressEvent() {
    return getOrAdd<Button>().pressed;
}
Event<>& Node::releaseEvent() {
    return getOrAdd<Button>().released;
}

Node& instantiate(const Template& build, Node& parent) {
    if (!build) throw std::logic_error("a template for " + parent.path() + " was never set");
    Engine& e = engine();
    // adopt raises this flag for the components being built. Once the outermost build ends the
    // earlier value is put back, as the new components are left to the refresh below, while older
    // ones may still be waiting.
    const bool hadUncreated = e.hasUncreated_;
    Node& made = e.whileBuilding([&]() -> Node& { return build(parent); });
    if (e.building_ == 0) e.hasUncreated_ = hadUncreated;
    made.refresh(parent.shown());
    return made;
}

Node& instantiate(const Template& build) {
    return instantiate(build, *engine().scene().root);
}
