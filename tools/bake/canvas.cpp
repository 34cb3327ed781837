/*
 * Renders a sprite's SVG text with librsvg onto an in-memory cairo surface, which other code then
 * reads or saves.
 */
#include "canvas.hpp"

#include <librsvg/rsvg.h>

#include "sheet.hpp"

namespace bake {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface()), cairo_destroy) {
    // A context made on a failed surface is itself in error, so this one check covers both.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
}

void Canvas::draw(const Sprite& sprite, const Rect& area) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{double(area.x), double(area.y), double(area.width), double(area.height)};
    // A clip can only be narrowed, so restoring the saved state is what lifts it for the next
    // sprite.
    cairo_save(context());
    cairo_rectangle(context(), area.x, area.y, area.width, area.height);
    cairo_clip(context());
    if (!handle || !rsvg_handle_render_document(handle.get(), context(), &viewport, &error)) {
        throw SourceError(sprite.manifest, sprite.name + ": " + error->message);
    }
    cairo_restore(context());
    // Cairo may hold drawing back, and the pixels are read straight from memory afterwards.
    cairo_surface_flush(surface());
}

}  // namespace bake
