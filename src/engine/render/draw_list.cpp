/*
 * Gathers a frame's triangles into batches and keeps their number low by letting shapes join
 * earlier ones. begin() opens the frame; add() and addQuads() then get a batch from batchFor() and
 * append to it. Batches and coverage are parallel lists of which the first `used_` entries belong
 * to this frame, so later entries keep their memory for reuse.
 */
#include "engine/render/draw_list.hpp"

void DrawList::begin(Rect viewport) {
    const Vec2 scale = viewport.size() / canvasSize;
    // The canvas has its origin in the centre and y upwards, pixels count down from the top left,
    // hence the negative y scale.
    canvasToPixels_ = Affine::of(viewport.center(), 0, {scale.x, -scale.y});
    clip_ = viewport;
    used_ = 0;
}

bool DrawList::Coverage::overlaps(const Rect& rect) const {
    return all.overlaps(rect) && std::any_of(shapes.rbegin(), shapes.rend(), [&](auto& r) { return r.overlaps(rect); });
}

std::size_t DrawList::openBatch(TextureId texture, const Rect& bounds) {
    if (used_ == batches_.size()) {
        batches_.emplace_back();
        coverage_.emplace_back();
    }
    Batch& batch = batches_[used_];
    batch.texture = texture;
    batch.clip = clip_;
    batch.vertices.clear();
    batch.indices.clear();
    coverage_[used_].all = bounds;
    coverage_[used_].shapes.clear();
    return used_++;
}

Batch* DrawList::batchFor(TextureId texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return nullptr;
    Rect bounds{{vertices[0].x, vertices[0].y}, {vertices[0].x, vertices[0].y}};
    for (const Vertex& vertex : vertices) bounds.include({vertex.x, vertex.y});
    if (!bounds.overlaps(clip_)) return nullptr;
    bounds = bounds.intersection(clip_);

    // The earliest batch it can join leaves the most room for the shapes that follow.
    std::size_t chosen = used_;
    for (std::size_t i = used_; i-- > 0;) {
        // Joining is tested before overlap: a shape may land on top of others in the same batch,
        // but moving it behind an overlapping later batch would change the picture.
        if (batches_[i].texture == texture && batches_[i].clip == clip_) chosen = i;
        if (coverage_[i].overlaps(bounds)) break;
    }
    if (chosen == used_) openBatch(texture, bounds);
    coverage_[chosen].all.include(bounds.min);
    coverage_[chosen].all.include(bounds.max);
    coverage_[chosen].shapes.push_back(bounds);
    return &batches_[chosen];
}

void DrawList::add(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Batch* batch = batchFor(texture, vertices);
    if (!batch) return;
    const int first = int(batch->vertices.size());
    batch->vertices.insert(batch->vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) batch->indices.push_back(first + index);
}

void DrawList::addQuads(TextureId texture, std::span<const Vertex> corners) {
    Batch* batch = batchFor(texture, corners);
    if (!batch) return;
    const int end = int(batch->vertices.size() + corners.size());
    // Indices are made before the vertices are appended, because the old vertex count is the
    // number of the first new corner.
    for (int i = int(batch->vertices.size()); i < end; i += 4) {
        batch->indices.insert(batch->indices.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
    }
    batch->vertices.insert(batch->vertices.end(), corners.begin(), corners.end());
}
