#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.hpp"

/// A corner of a custom mesh, in the node's own space.
struct MeshVertex {
    Vec2 position;
    Color color;
};

/// Draws in one node's space.
struct Painter {
    DrawList& list;
    Affine toPixels;
    float opacity = 1;
    bool grey = false;

    /// Draws a sprite with its origin at the origin of `place`.
    void sprite(const Sprite& sprite, const Affine& place, Color color) const;
    /// The same as an average of several copies within one pixel.
    void smoothSprite(const Sprite& sprite, const Affine& place, Color color) const;
    void mesh(std::span<const MeshVertex> vertices, std::span<const int> triangles) const;

    Vertex vertex(Vec2 position, Vec2 uv, Color color) const;
    /// The corners of `area`, with `uv.min` at its top left.
    std::array<Vertex, 4> quad(const Rect& area, const Rect& uv, Color color) const;
    /// Whether any of the area lies inside the clip.
    bool sees(const Rect& area) const { return toPixels.bounds(area).overlaps(list.clip()); }

    TextureId textureOf(const Sprite& sprite) const;
    Rect uvOf(const Sprite& sprite) const;
};
