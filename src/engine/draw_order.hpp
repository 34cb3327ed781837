#pragma once

#include <algorithm>

#include "engine/engine.hpp"

/// Walks what is shown from back to front, as both drawing and hit-testing must see it.
///
/// `State` is what a node hands down to its children. It has a member `Affine transform`, and `visit(node, state)`
/// updates it for the node and returns whether to go on into the children.
template <class State, class Visit>
class DrawOrder {
public:
    DrawOrder(Engine& engine, State canvas, Visit visit) : engine_(engine), canvas_(canvas), visit_(visit) {}

    void walkScene() {
        const Scene& scene = engine_.scene();
        if (!scene.root) return;
        worldLayer_ = scene.worldLayer.get();
        world_ = canvas_;
        world_.transform = canvas_.transform * Affine::of({0, 0}, 0, Vec2(1 / scene.canvasScale));
        if (scene.canvas) walk(*scene.canvas, world_);
        if (!worldLayer_) walkWorldObjects();
    }

    void walkOverlay() { walk(engine_.overlay(), canvas_); }

private:
    void walk(Node& node, State state) {
        if (!node.active() || !visit_(node, state)) return;
        if (&node == worldLayer_) walkWorldObjects();
        for (const auto& child : node.childList()) {
            if (child->active()) walk(*child, state);
        }
    }

    void walkWorldObjects() {
        std::vector<Node*> objects = engine_.scene().root->children();
        std::erase(objects, engine_.scene().canvas.get());
        std::ranges::stable_sort(objects, std::greater{}, [](const Node* node) { return node->position().z; });
        for (Node* object : objects) walk(*object, world_);
    }

    Engine& engine_;
    State canvas_;
    State world_{};
    Visit visit_;
    const Node* worldLayer_ = nullptr;
};
