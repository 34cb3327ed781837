/*
 * Draws the two kinds of terrain: bands, which repeat a sprite along a row of rungs, and scenery,
 * which stands upright on its foot. Both skip what is out of view sideways. Bands are laid out
 * once when made, and scenery is sorted as it is added, so drawing only walks the lists. A third
 * class hides the children of a scrolling node that are off screen.
 */
#include "scenes/map/terrain_graphics.hpp"

#include <cmath>

#include "engine/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

namespace {

/// A band's sprite repeats after this many units, and runs on by a margin at each end so that no seam shows.
constexpr float period = 64;
// One repeat spans 64 of the sprite's 72 units, from 4 to 68.
constexpr float margin = 4;
constexpr int rungsPerPeriod = 4;
/// Nothing on the map reaches further than this from its own place.
constexpr float reach = 150;

// Turns the clip from pixels back into the node's own units, to compare with rungs and feet
// directly.
Rect viewOf(const Painter& painter) {
    return painter.toPixels.inverse().bounds(painter.list.clip());
}

}  // namespace

Band::Band(std::string_view sprite, std::vector<Rung> rungs)
    : sprite_(catalogue().sprite(sprite)), rungs_(std::move(rungs)) {}

Band::Band(std::string_view sprite, const Path& path) : sprite_(catalogue().sprite(sprite)) {
    // Rounds to whole repeats, so that a closed band joins up: a length of 1000 gives 16 repeats,
    // or 64 steps of about 15.6. A path shorter than half a period would give no steps, which
    // spaceEvenly can't divide by.
    const int last = int(std::round(lengthOf(path) / period)) * rungsPerPeriod;
    const Path points = spaceEvenly(path, last + 1);
    const bool closed = path.front() == path.back();
    for (int i = 0; i <= last; ++i) {
        // The direction at a point comes from its two neighbours. On a closed path the first and
        // last points coincide, so each looks past the other; on an open one the ends use their
        // single neighbour.
        const Vec2 ahead = points[i < last ? i + 1 : closed ? 1 : last] - points[i > 0 ? i - 1 : closed ? last - 1 : 0];
        const Vec2 left = Vec2(-ahead.y, ahead.x) / lengthOf(ahead);
        // The sprite's origin lies on the path, with the part above it to the left, which on a
        // coast is the land.
        rungs_.push_back({points[i] + left * (sprite_->origin.y - sprite_->trim.min.y),
                          points[i] + left * (sprite_->origin.y - sprite_->trim.max.y)});
    }
}

void Band::draw(const Painter& painter) {
    // Shared by all bands to reuse its memory, so two must not be drawn at the same time.
    static std::vector<Vertex> corners;
    corners.clear();
    const Rect view = viewOf(painter), uv = sprite_->uv;
    const auto u = [&](std::size_t rung) {
        return mix(uv.min.x, uv.max.x, (margin + period * float(rung) / rungsPerPeriod) / (period + 2 * margin));
    };
    for (std::size_t i = 0; i + 1 < rungs_.size(); ++i) {
        const Rung &from = rungs_[i], &to = rungs_[i + 1];
        const auto [left, right] = std::minmax({from.top.x, from.bottom.x, to.top.x, to.bottom.x});
        if (right < view.min.x || left > view.max.x) continue;
        // The 1 is added after the remainder: a rung at the end of a repeat must give 4, as 0
        // would run the picture backwards.
        const float u0 = u(i % rungsPerPeriod), u1 = u(i % rungsPerPeriod + 1);
        corners.insert(
            corners.end(),
            {painter.vertex(from.top, {u0, uv.min.y}, color), painter.vertex(to.top, {u1, uv.min.y}, color),
             painter.vertex(to.bottom, {u1, uv.max.y}, color), painter.vertex(from.bottom, {u0, uv.max.y}, color)});
    }
    painter.list.addQuads(painter.textureOf(*sprite_), corners);
}

void Scenery::add(const Sprite& sprite, Vec2 foot, float scale) {
    // Keeps the props sorted from the highest foot to the lowest, so nearer ones are drawn over
    // those behind. With equal feet the later one goes in front. Only a pointer to the sprite is
    // kept, so the sprite must outlive this.
    const auto inFront = std::ranges::find_if(props_, [&](const Prop& prop) { return prop.place.origin.y < foot.y; });
    props_.insert(inFront, {&sprite, Affine::of(foot, 0, Vec2(scale))});
}

void Scenery::draw(const Painter& painter) {
    const Rect view = viewOf(painter);
    for (const Prop& prop : props_) {
        const float x = prop.place.origin.x;
        if (x > view.min.x - reach && x < view.max.x + reach) painter.sprite(*prop.sprite, prop.place, color);
    }
}

void OffScreenCuller::onLayout() {
    const float x = node().worldPosition().x;
    // Does nothing while the node stays at the same x, so a child moved or added meanwhile is
    // judged only after the next scroll.
    if (std::exchange(culledAt_, x) == x) return;
    for (const auto& child : node().childList()) {
        child->opacity = std::abs(x + child->position().x) < canvasSize.x / 2 + reach ? 1 : 0;
    }
}
