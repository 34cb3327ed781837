/*
 * Turns sprites and meshes in a node's space into pixel vertices and hands them to the draw list.
 * sprite() lays a rectangle around the sprite's origin, combines its placement with the painter's
 * transform and adds one quad, and smoothSprite() repeats that with small shifts. Colours are
 * premultiplied in vertex(), which quad() calls once for all four corners.
 */
#include "engine/render/painter.hpp"

#include "engine/catalogue.hpp"

Vertex Painter::vertex(Vec2 position, Vec2 uv, Color color) const {
    const Vec2 pixel = toPixels(position);
    const float alpha = clamp01(color.a * opacity) * 255;
    // Red at half alpha and full opacity becomes 128, 0, 0 with an alpha of 128.
    const auto part = [alpha](float share) { return std::uint8_t(clamp01(share) * alpha + 0.5f); };
    return {pixel.x, pixel.y, part(color.r), part(color.g), part(color.b), part(1), uv.x, uv.y};
}

std::array<Vertex, 4> Painter::quad(const Rect& area, const Rect& uv, Color color) const {
    const Vertex first = vertex({area.min.x, area.max.y}, uv.min, color);
    const auto corner = [&](Vec2 position, float u, float v) {
        const Vec2 pixel = toPixels(position);
        return Vertex{pixel.x, pixel.y, first.r, first.g, first.b, first.a, u, v};
    };
    return {first, corner(area.max, uv.max.x, uv.min.y), corner({area.max.x, area.min.y}, uv.max.x, uv.max.y),
            corner(area.min, uv.min.x, uv.max.y)};
}

TextureId Painter::textureOf(const Sprite& sprite) const {
    if (grey) return {TextureId::Kind::GreySprite, sprite.page, &sprite};
    return {TextureId::Kind::Atlas, sprite.page};
}

Rect Painter::uvOf(const Sprite& sprite) const {
    return grey ? Rect{{0, 0}, {1, 1}} : sprite.uv;
}

void Painter::sprite(const Sprite& sprite, const Affine& place, Color color) const {
    // Trim and origin count y downwards, the node's space upwards: an origin of 10 and a trim from
    // 2 to 18 give an area from -8 to 8.
    const Rect area{{sprite.trim.min.x - sprite.origin.x, sprite.origin.y - sprite.trim.max.y},
                    {sprite.trim.max.x - sprite.origin.x, sprite.origin.y - sprite.trim.min.y}};
    // The grey flag can be left out here, as texture and coordinates are chosen by this painter.
    const Painter placed{list, toPixels * place, opacity};
    list.addQuads(textureOf(sprite), placed.quad(area, uvOf(sprite), color));
}

void Painter::smoothSprite(const Sprite& picture, const Affine& place, Color color) const {
    const Vec2 offsets[] = {{0.12f, 0.36f}, {-0.12f, -0.36f}, {0.36f, -0.12f}, {-0.36f, 0.12f}};
    Painter shifted = *this;
    for (float copies = 0; const Vec2 offset : offsets) {
        shifted.toPixels.origin = toPixels.origin + offset;
        // Alphas of 1, 1/2, 1/3 and 1/4 leave each copy of an opaque sprite an equal quarter of
        // the result.
        shifted.sprite(picture, place, color.withAlpha(color.a / ++copies));
    }
}

void Painter::mesh(std::span<const MeshVertex> vertices, std::span<const int> triangles) const {
    std::vector<Vertex> corners;
    for (const MeshVertex& each : vertices) corners.push_back(vertex(each.position, {0, 0}, each.color));
    list.add({}, corners, triangles);
}
