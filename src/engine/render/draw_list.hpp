#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.hpp"

struct Sprite;

/// Which picture a batch samples.
struct TextureId {
    enum class Kind {
        Solid,      ///< None: the vertex colours alone.
        Atlas,      ///< Page `page` of the catalogue.
        Glyphs,     ///< Page `page` of the glyph source.
        GreySprite  ///< A greyed copy of the pixels of `sprite` alone, with texture coordinates from 0 to 1.
    };
    Kind kind = Kind::Solid;
    int page = 0;
    const Sprite* sprite = nullptr;

    bool operator==(const TextureId&) const = default;
};

/// A corner of a triangle: pixels from the top left of the picture, and a premultiplied colour.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// Triangles that one draw call can draw.
struct Batch {
    TextureId texture;
    Rect clip;  ///< Pixels.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// One frame's triangles. A shape joins an earlier batch of its texture whenever nothing drawn since overlaps it,
/// which keeps the draw calls few although pictures and text alternate.
class DrawList {
public:
    /// Starts a frame whose canvas fills `viewport`, in pixels from the top left.
    void begin(Rect viewport);
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }

    const Affine& canvasToPixels() const { return canvasToPixels_; }
    const Rect& clip() const { return clip_; }
    void setClip(Rect pixels) { clip_ = pixels; }

    /// Adds triangles given in pixels.
    void add(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Adds quads given as four corners each, in order around the edge.
    void addQuads(TextureId texture, std::span<const Vertex> corners);

private:
    /// The area one batch covers, coarsely and shape by shape.
    struct Coverage {
        Rect all;
        std::vector<Rect> shapes;
        bool overlaps(const Rect& rect) const;
    };
    Batch* batchFor(TextureId texture, std::span<const Vertex> vertices);
    std::size_t openBatch(TextureId texture, const Rect& bounds);

    std::vector<Batch> batches_;
    std::vector<Coverage> coverage_;
    std::size_t used_ = 0;
    Affine canvasToPixels_;
    Rect clip_;
};
