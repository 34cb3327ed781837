/*
 * Paints the scene and then the overlay, handing transform, clip, opacity and greyness down the
 * tree. The walk calls paint() with a node's inherited state, which paint() updates in place
 * before it draws the node's graphic. The list must have begun its frame before the walk, because
 * the starting state takes the canvas transform from it.
 */
#include "engine/render/scene_painter.hpp"

#include <cmath>
#include <numbers>

#include "engine/draw_order.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

namespace {

constexpr float heldButtonScale = 0.94f;

struct Inherited {
    Affine transform;
    Rect clip;
    float opacity = 1;
    bool grey = false;
};

Affine withIdleMotion(const Affine& local, const IdleMotion& motion, double time) {
    // With a period of 2 s and a phase of 0.25 the wave is 1 at time 0 and -1 a second later.
    const float wave = std::sin(2 * std::numbers::pi * (time / motion.period + motion.phase));
    // The angle is wrapped in double precision before it becomes a float, or a long run would make
    // the spin jerky.
    const float degrees = motion.sway * wave + float(std::fmod(motion.spin * time, 360.));
    Affine moved = local * Affine::of({0, 0}, degrees, Vec2(1 + motion.pulse * wave));
    moved.origin += motion.bob * wave;
    return moved;
}

void showButtonState(const Node& node, Inherited& state) {
    const Button* button = node.takesTouches ? node.tryGet<Button>() : nullptr;
    if (!button) return;
    state.grey |= button->greysWhenOff && !button->interactable;
    if (button->sinksWhenHeld && button->held()) {
        state.transform = state.transform * Affine::of({0, 0}, 0, Vec2(heldButtonScale));
    }
}

}  // namespace

void paintScene(Engine& engine, DrawList& list, Rect viewport) {
    list.begin(viewport);
    const auto paint = [&](Node& node, Inherited& state) {
        const Affine local = node.localTransform();
        state.transform = state.transform *
                          (node.idleMotion ? withIdleMotion(local, *node.idleMotion, engine.unscaledTime()) : local);
        state.opacity *= node.opacity;
        if (state.opacity <= 0 || state.transform.determinant() == 0) return false;
        showButtonState(node, state);
        if (Graphic* graphic = node.graphic(); graphic && graphic->enabled() && graphic->color.a > 0) {
            list.setClip(state.clip);
            engine.guarded(node, [&] {
                graphic->draw({list, state.transform, state.opacity, state.grey || graphic->grey});
            });
        }
        // Narrowed only after drawing, so the node's own graphic is not cut to its rectangle.
        if (node.clipsChildren) state.clip = state.clip.intersection(state.transform.bounds(node.rect()));
        return true;
    };
    DrawOrder order(engine, Inherited{list.canvasToPixels(), viewport}, paint);
    order.walkScene();
    order.walkOverlay();
}
