/*
 * Measures where a node really paints, as opposed to the rectangle it is laid out in. `paintedBox`
 * draws the node and its children into a scratch list, boxes the vertices in canvas units, and
 * cuts the box down to what clipping ancestors let through. `sharedWidth` then compares two such
 * boxes across.
 */
#include "playtest/commands/gallery/footprints.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/graphic.hpp"

namespace {

/// Far larger than anything that is drawn, so that nothing is left out for lying off screen.
constexpr float everywhere = 1e6f;

void addPainted(Node& node, DrawList& list, std::optional<Rect>& box) {
    // Returning here drops the children as well, since nothing under a hidden or fully transparent
    // node is seen.
    if (!node.active() || node.opacity <= 0) return;
    if (Graphic* graphic = node.graphic(); graphic && graphic->enabled() && graphic->color.a > 0) {
        list.begin(Rect::around({0, 0}, canvasSize));
        list.setClip(Rect::around({0, 0}, Vec2(everywhere)));
        graphic->draw({list, list.canvasToPixels() * node.canvasTransform()});
        // Vertices come out in pixels because the graphic is drawn through `canvasToPixels`; the
        // inverse brings them back to canvas units.
        const Affine toCanvas = list.canvasToPixels().inverse();
        for (const Batch& batch : list.batches()) {
            for (const Vertex& corner : batch.vertices) {
                const Vec2 point = toCanvas({corner.x, corner.y});
                if (box) {
                    box->include(point);
                } else {
                    // The first point starts the box. Starting from a default Rect instead could
                    // take in a point that nothing paints.
                    box = Rect{point, point};
                }
            }
        }
    }
    for (int index = 0; index < node.childCount(); ++index) addPainted(node.child(index), list, box);
}

/// What the ancestors that clip their children leave of the canvas.
Rect clipAbove(const Node& node) {
    Rect clip = Rect::around({0, 0}, Vec2(everywhere));
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren) clip = clip.intersection(above->canvasTransform().bounds(above->rect()));
    }
    return clip;
}

}  // namespace

std::optional<Rect> paintedBox(Node& node) {
    // Transforms are read below, so pending layout has to be done first.
    engine().layout();
    DrawList list;
    std::optional<Rect> box;
    addPainted(node, list, box);
    if (!box) return box;
    const Rect clip = clipAbove(node);
    // A box that is clipped away entirely counts as painting nothing, rather than giving an
    // inside-out intersection.
    if (!box->overlaps(clip)) return std::nullopt;
    return box->intersection(clip);
}

// Spans of 0 to 10 and 8 to 28 share 2 of the narrower 10, which gives 0.2. Boxes that lie apart
// give a negative share, clamped to 0, and a box without width gives 0 instead of a division by
// zero.
float sharedWidth(const Rect& one, const Rect& other) {
    const float shared = std::min(one.max.x, other.max.x) - std::max(one.min.x, other.min.x);
    const float narrower = std::min(one.size().x, other.size().x);
    return narrower > 0 ? std::clamp(shared / narrower, 0.f, 1.f) : 0;
}
