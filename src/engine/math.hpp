#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The canvas in its own units. Its origin is in the middle and y points up.
inline const Vec2 canvasSize{1024, 576};

/// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    void include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Rect intersection(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine of(Vec2 position, float degrees, Vec2 scale);
    Vec2 direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator()(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), (*this)(inner.origin)};
    }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// A flattened map has no inverse; it gives one that sends everything to the origin.
    Affine inverse() const;
    Rect bounds(const Rect& rect) const;
};

/// Straight (not premultiplied) colour, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color hex(std::uint32_t rgb, float a = 1) {
        return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).withAlpha(a);
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

inline float clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0;
}

template <class T>
T mix(T from, T to, float t) {
    return from + (to - from) * t;
}
Color mix(Color from, Color to, float t);
float toRadians(float degrees);
float lengthOf(Vec2 v);
