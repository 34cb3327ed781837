/*
 * Lays text out lazily and draws it as glyph quads, with an optional outline pass beneath.
 * layout() caches its result under the node's size and the font size, and setText() spoils that
 * key. Measuring and drawing both go through layout(), so they agree on line breaks and on the
 * shrunken size. drawPass() reads layout_ directly and needs layout() to have run first.
 */
#include "engine/ui/label.hpp"

#include <cmath>

#include "engine/devices.hpp"
#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

namespace {

/// How far the baseline lies below the top of a line, as a share of the font size.
constexpr float ascent = 0.86f;

/// Rounds up to one of a few sizes, so that text that is being scaled does not fill the glyph pages.
int rasterSize(float pixels) {
    // 30 pixels become 32, 33 become 40 and 70 become 96; the result stays within 12 to 192.
    const int step = pixels <= 32 ? 4 : pixels <= 64 ? 8 : 32;
    return std::clamp(int(std::ceil(pixels / step)) * step, 12, 192);
}

}  // namespace

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    laidOutFor_ = Vec3(-1);
}

bool Label::fits(const TextLayout& layout) const {
    const float height = node().size().y;
    return !layout.brokeAWord && (height <= 0 || layout.size().y <= height + 0.01f);
}

const TextLayout& Label::layout() {
    const Vec3 wanted(node().size(), fontSize);
    GlyphSource* font = engine().devices.glyphs;
    // The font test comes first: without a font the key is not stored, so the layout is tried
    // again once there is one.
    if (!font || std::exchange(laidOutFor_, wanted) == wanted) return layout_;
    layout_ = TextLayout::of(text_, fontSize, wanted.x, *font);
    // Shrinks by one unit at a time, and the last step lands exactly on minFontSize. The loop also
    // ends there when the text still does not fit, which overflows() then reports.
    while (!fits(layout_) && layout_.fontSize > minFontSize) {
        layout_ = TextLayout::of(text_, std::max(minFontSize, layout_.fontSize - 1), wanted.x, *font);
    }
    if (align == Align::Center) layout_.balance(text_, wanted.x, *font);
    return layout_;
}

bool Label::overflows() {
    return !fits(layout());
}

bool Label::lacksGlyph() const {
    GlyphSource* font = engine().devices.glyphs;
    return font && std::ranges::any_of(decodeUtf8(text_), [&](char32_t c) { return c != U'\n' && !font->has(c); });
}

Rect Label::textRect() {
    const Rect box = node().rect();
    const Vec2 size = layout().size();
    const Vec2 share{int(align) * 0.5f, alignTop ? 1 : 0.5f};
    // The share splits the spare room: 0 left or bottom, 0.5 middle, 1 right or top. Text larger
    // than the box has negative room, so centred text spills evenly on both sides.
    const Vec2 corner = box.min + (box.size() - size) * share;
    return {corner, corner + size};
}

void Label::draw(const Painter& painter) {
    if (layout().lines.empty() || !painter.sees(textRect())) return;
    // Text that is shrunk for the moment is drawn from the glyphs of its full size.
    const float pixelsPerUnit = std::max(lengthOf(painter.toPixels.x), lengthOf(painter.list.canvasToPixels().x));
    const int pixelSize = rasterSize(layout_.fontSize * pixelsPerUnit);
    if (outlineWidth > 0) {
        // The outline scales with the raster size: width 2 at font size 22, rastered at 40 pixels,
        // gives 3.6, rounded to 4. It is at least 1 pixel.
        const int outline = std::max(1, int(std::lround(outlineWidth * pixelSize / fontSize)));
        const Color ink = painter.grey ? Color::hex(0x55555c) : outlineColor;
        drawPass(painter, pixelSize, outline, ink.withAlpha(outlineColor.a * color.a));
    }
    drawPass(painter, pixelSize, 0, color);
}

void Label::drawPass(const Painter& painter, int pixelSize, int outlinePixels, Color ink) {
    GlyphSource& font = *engine().devices.glyphs;
    // One buffer for all labels, kept to save allocations. flush() empties it, so each pass starts
    // with none of the last one's corners.
    static std::vector<Vertex> corners;
    TextureId texture{TextureId::Kind::Glyphs};
    const auto flush = [&] {
        painter.list.addQuads(texture, corners);
        corners.clear();
    };
    const float size = layout_.fontSize;
    const Rect block = textRect();
    Vec2 pen{0, block.max.y - size * ascent};
    for (const TextLayout::Line& line : layout_.lines) {
        // Aligns the line within the block, which textRect() has already aligned within the node.
        pen.x = block.min.x + (block.size().x - line.width) * int(align) * 0.5f;
        for (char32_t character : line.characters) {
            const Glyph glyph = font.glyph(character, pixelSize, outlinePixels);
            // Glyph boxes are in raster pixels; size / pixelSize brings them back to canvas units,
            // so the raster size does not alter the layout.
            const Rect area{pen + glyph.box.min * (size / pixelSize), pen + glyph.box.max * (size / pixelSize)};
            pen.x += font.advance(character) * size;
            // The pen has already moved, so a space keeps its width without adding a quad.
            if (area.size().x <= 0) continue;
            // A batch has one texture, so the quads gathered so far must go out before the page
            // changes.
            if (glyph.page != texture.page) flush();
            texture.page = glyph.page;
            std::ranges::copy(painter.quad(area, glyph.uv, ink), std::back_inserter(corners));
        }
        pen.y -= size * TextLayout::lineHeight;
    }
    flush();
}
