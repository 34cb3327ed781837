/*
 * Holds the longer parts of the rectangle and affine arithmetic, with angles given in degrees.
 */
#include "engine/math.hpp"

#include <cmath>
#include <numbers>

Rect Rect::intersection(const Rect& o) const {
    const Vec2 low{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
    // The upper corner is held at or above low, so separate rectangles give an empty one: 0 to 2
    // and 5 to 6 give 5 to 5.
    return {low, {std::max(low.x, std::min(max.x, o.max.x)), std::max(low.y, std::min(max.y, o.max.y))}};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(toRadians(degrees));
    const float s = std::sin(toRadians(degrees));
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
}

Affine Affine::inverse() const {
    const float d = determinant();
    // Dividing by so small a determinant would overflow or give infinities.
    if (std::abs(d) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine result{{y.y / d, -x.y / d}, {-y.x / d, x.x / d}};
    // Set last, because direction needs the inverted axes.
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    // A turn can make any corner the outermost, so all four are mapped.
    const Vec2 first = (*this)(rect.min);
    Rect result{first, first};
    result.include((*this)(rect.max));
    result.include((*this)({rect.min.x, rect.max.y}));
    result.include((*this)({rect.max.x, rect.min.y}));
    return result;
}

Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

float lengthOf(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
