/*
 * Reads a manifest, keeps the sprites whose names match the filter, and arranges them in rows
 * before anything is drawn. The layout fixes the size of the canvas, so it has to be complete
 * first. Cells are then painted one by one and the result is saved as a PNG.
 */
#include "contact_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "sheet.hpp"

namespace bake {
namespace {

constexpr int rowWidth = 1600;
constexpr int gap = 10;
constexpr int labelHeight = 16;
constexpr int fontSize = 12;
constexpr int letterWidth = 7;

// Points into the list of sprites given to layOut, which must outlive the cell and stay unchanged.
struct Cell {
    const Sprite* sprite;
    std::string label;
    Rect area;
};

struct Layout {
    std::vector<Cell> cells;
    int width = 0, height = 0;
};

/// How much of the names is folders that all of them share.
size_t sharedFolders(const std::vector<Sprite>& sprites) {
    // The list must not be empty.
    std::string shared = sprites.front().name;
    for (const Sprite& sprite : sprites) shared.erase(std::ranges::mismatch(shared, sprite.name).in1, shared.end());
    // "art/tree/oak" and "art/tree/ash" share "art/tree/", so 9 letters go. Without a slash, npos
    // + 1 wraps to 0 and names stay whole.
    return shared.rfind('/') + 1;
}

Layout layOut(const std::vector<Sprite>& sprites, double zoom) {
    Layout layout;
    const size_t shared = sharedFolders(sprites);
    int x = gap, y = gap;
    for (const Sprite& sprite : sprites) {
        const std::string label = sprite.name.substr(shared);
        const int width = std::ceil(sprite.box.width * zoom), height = std::ceil(sprite.box.height * zoom);
        // The label's width is an estimate: 20 letters under a picture 100 wide take max(100, 140)
        // + 10 = 150.
        const int room = std::max(width, int(label.size()) * letterWidth) + gap;
        // A cell too wide for any row stays where it is if it is the first in its row, which
        // avoids an empty row.
        if (x > gap && x + room > rowWidth) {
            x = gap;
            // The height so far is the bottom of the tallest cell, gap included.
            y = layout.height;
        }
        layout.cells.push_back({&sprite, label, {x, y, width, height}});
        x += room;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + height + labelHeight + gap);
    }
    return layout;
}

void drawCell(Canvas& canvas, const Cell& cell) {
    cairo_t* pen = canvas.context();
    cairo_set_source_rgb(pen, 0.72, 0.77, 0.80);
    cairo_rectangle(pen, cell.area.x, cell.area.y, cell.area.width, cell.area.height);
    cairo_fill(pen);
    canvas.draw(*cell.sprite, cell.area);
    cairo_set_source_rgb(pen, 0.1, 0.1, 0.1);
    // Text stands on its baseline, 13 pixels below the picture, which leaves 3 of the label's 16
    // for descenders.
    cairo_move_to(pen, cell.area.x, cell.area.y + cell.area.height + fontSize + 1);
    cairo_show_text(pen, cell.label.c_str());
    cairo_new_path(pen);
}

}  // namespace

void drawContactSheet(const fs::path& manifest, const fs::path& png, const ContactSheetOptions& options) {
    auto sprites = readSheet(manifest).sprites;
    std::erase_if(sprites, [&](const Sprite& sprite) { return sprite.name.find(options.only) == std::string::npos; });
    if (sprites.empty()) throw SourceError(manifest, "no sprites to show");
    const Layout layout = layOut(sprites, options.zoom);
    Canvas canvas(layout.width, layout.height);
    cairo_set_source_rgb(canvas.context(), 0.82, 0.86, 0.88);
    cairo_paint(canvas.context());
    cairo_set_font_size(canvas.context(), fontSize);
    for (const Cell& cell : layout.cells) drawCell(canvas, cell);
    if (cairo_surface_write_to_png(canvas.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw SourceError(png, "cannot be written");
    }
}

}  // namespace bake
