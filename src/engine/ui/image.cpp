/*
 * Turns a catalogue sprite into textured vertices on the painter's list. draw() rejects empty
 * cases, takes the box from area() and picks one of three routines: a fan for a partial radial
 * fill, nine slices for a bordered sprite, one quad otherwise. Canvas y grows upward while trim
 * and uv count down from the top, so the helpers flip between them. The private routines use
 * sprite_ unchecked and rely on the null test in draw().
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/catalogue.hpp"
#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

namespace {

/// The part of `area` that a sprite's trimmed pixels cover when its box is stretched over it.
Rect trimmed(const Rect& area, const Sprite& sprite) {
    // Trim (10, 5) to (90, 45) of a 100 by 50 sprite, over an area of 200 by 100 at the origin,
    // covers x 20 to 180 and y 10 to 90.
    const Vec2 scale = area.size() / sprite.size;
    return {{area.min.x + sprite.trim.min.x * scale.x, area.max.y - sprite.trim.max.y * scale.y},
            {area.min.x + sprite.trim.max.x * scale.x, area.max.y - sprite.trim.min.y * scale.y}};
}

Vec2 uvAt(Vec2 point, const Rect& drawn, const Rect& uv) {
    return uv.min + Vec2(point.x - drawn.min.x, drawn.max.y - point.y) / drawn.size() * uv.size();
}

Rect filled(Rect area, Image::Fill fill, float amount) {
    if (fill == Image::Fill::Horizontal) area.max.x = mix(area.min.x, area.max.x, clamp01(amount));
    if (fill == Image::Fill::Vertical) area.max.y = mix(area.min.y, area.max.y, clamp01(amount));
    return area;
}

/// The four edges of three slices; the outer two shrink when there is no room for them.
std::array<float, 4> sliceEdges(float from, float to, float first, float last) {
    const float room = std::abs(to - from);
    // Borders of 20 and 20 in a room of 30 are scaled by 0.75, which gives edges 0, 15, 15, 30.
    // The sign of `to - from` lets the same sums serve edges that run downward.
    const float fit = std::copysign(first + last > room ? room / (first + last) : 1, to - from);
    return {from, from + first * fit, to - last * fit, to};
}

}  // namespace

void Image::setSprite(std::string_view name) {
    if (name == name_) return;
    name_ = name;
    sprite_ = catalogue().sprite(name);
}

void Image::setNativeSize() {
    if (sprite_) node().setSize(sprite_->size);
}

Rect Image::area() const {
    const Rect box = node().rect();
    if (!keepAspect) return box;
    const Vec2 scale = box.size() / sprite_->size;
    return Rect::around(box.center(), sprite_->size * std::min(scale.x, scale.y));
}

void Image::draw(const Painter& painter) {
    // A whole fill ignores the amount. The negated test also turns away NaN.
    if (!sprite_ || (fill != Fill::Whole && !(fillAmount > 0))) return;
    const Rect box = area();
    if (box.size().x <= 0 || box.size().y <= 0) return;
    if (fill == Fill::Radial && fillAmount < 1) return drawRadial(painter, box);
    // Slices are laid out in the shortened box, whereas drawPlain() crops the picture and so needs
    // the full one.
    if (sprite_->sliced()) return drawSliced(painter, filled(box, fill, fillAmount));
    drawPlain(painter, box);
}

void Image::drawPlain(const Painter& painter, Rect box) const {
    Rect drawn = trimmed(box, *sprite_);
    Rect uv = painter.uvOf(*sprite_);
    if (fill != Fill::Whole) {
        const Rect part = drawn.intersection(filled(box, fill, fillAmount));
        // Both corners must be worked out while `drawn` and `uv` still describe the full sprite;
        // only then may `drawn` shrink to the part.
        uv = {uvAt({part.min.x, part.max.y}, drawn, uv), uvAt({part.max.x, part.min.y}, drawn, uv)};
        drawn = part;
    }
    painter.list.addQuads(painter.textureOf(*sprite_), painter.quad(drawn, uv, color));
}

void Image::drawSliced(const Painter& painter, Rect box) const {
    if (!painter.sees(box)) return;
    const Insets& border = sprite_->slice;
    const Rect uv = painter.uvOf(*sprite_);
    const Vec2 perUnit = uv.size() / sprite_->size;
    const auto xs = sliceEdges(box.min.x, box.max.x, border.left, border.right);
    const auto ys = sliceEdges(box.max.y, box.min.y, border.top, border.bottom);
    const auto us = sliceEdges(uv.min.x, uv.max.x, border.left * perUnit.x, border.right * perUnit.x);
    const auto vs = sliceEdges(uv.min.y, uv.max.y, border.top * perUnit.y, border.bottom * perUnit.y);

    std::array<Vertex, 36> corners;
    auto end = corners.begin();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Squeezed borders can leave no middle, and such a cell adds no quad.
            if (xs[col] == xs[col + 1] || ys[row] == ys[row + 1]) continue;
            const Rect cell{{xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}};
            end =
                std::ranges::copy(painter.quad(cell, {{us[col], vs[row]}, {us[col + 1], vs[row + 1]}}, color), end).out;
        }
    }
    painter.list.addQuads(painter.textureOf(*sprite_), {corners.begin(), end});
}

void Image::drawRadial(const Painter& painter, Rect box) const {
    const Rect drawn = trimmed(box, *sprite_);
    const Rect uv = painter.uvOf(*sprite_);
    const auto corner = [&](Vec2 point) { return painter.vertex(point, uvAt(point, drawn, uv), color); };
    const auto onEdge = [&](float degrees) {
        const Vec2 ray{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
        // Dividing by the larger component carries the ray to the edge of a square, which is then
        // stretched to the rectangle, so 45 degrees meets the corner at any proportions.
        return corner(drawn.center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * drawn.size() * 0.5f);
    };
    std::vector<Vertex> fan{corner(drawn.center()), onEdge(0)};
    std::vector<int> triangles;
    // Steps of 45 degrees put a vertex on each corner passed. An amount of 0.3 sweeps 108 degrees:
    // rim points at 0, 45, 90 and 108, and three triangles.
    for (float from = 0, sweep = fillAmount * 360; from < sweep; from += 45) {
        fan.push_back(onEdge(std::min(from + 45, sweep)));
        triangles.insert(triangles.end(), {0, int(fan.size()) - 2, int(fan.size()) - 1});
    }
    painter.list.add(painter.textureOf(*sprite_), fan, triangles);
}
