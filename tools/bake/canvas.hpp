#pragma once

#include <cairo.h>

#include <memory>

#include "image.hpp"

namespace bake {

/// A clear surface and the context that draws on it.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }

    /// Stretches the sprite's box over `area`.
    void draw(const Sprite& sprite, const Rect& area);

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake
