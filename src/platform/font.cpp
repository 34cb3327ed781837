#include "platform/font.hpp"

#include <ft2build.h>

#include <optional>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace platform {
namespace {

constexpr int subpixels = 64;
constexpr std::size_t usualPageLimit = 6;
/// Anything larger is a magnified copy, so that every glyph fits a page.
constexpr int largestSize = 320;
/// Empty pixels around a glyph, which keep filtering from cutting its edge or reaching a neighbour.
constexpr int margin = 1;
/// The fallback is a regular weight; this share of the size brings it close to the bold Latin letters.
constexpr float fallbackWeight = 0.03f;
/// With the font's own narrow space, the outlines of two words would touch.
constexpr float narrowestSpace = 0.26f;

void embolden(FT_Outline& outline, int pixelSize) {
    const auto strength = static_cast<FT_Pos>(static_cast<float>(pixelSize * subpixels) * fallbackWeight);
    FT_Outline_Embolden(&outline, strength);
    FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
}

/// The dot inside the font's zero is its last contour. At small sizes it makes the digit read as an eight.
void removeDot(FT_Outline& zero) {
    if (zero.n_contours != 3) return;
    zero.n_contours = 2;
    zero.n_points = static_cast<short>(zero.contours[1] + 1);
}

void grow(FT_Library library, FT_Glyph& shape, int pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed{pixels} * subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// Reserves room in a row of about the right height, or in a new one.
std::optional<glm::ivec2> reserve(GlyphPage& page, glm::ivec2 size) {
    constexpr int rowStep = 8;
    const int height = (size.y + rowStep - 1) / rowStep * rowStep;
    for (GlyphPage::Row& row : page.rows) {
        if (row.height != height || row.used + size.x > GlyphPage::side) continue;
        row.used += size.x;
        return glm::ivec2(row.used - size.x, row.top);
    }
    const int top = page.rows.empty() ? 0 : page.rows.back().top + page.rows.back().height;
    if (top + height > GlyphPage::side || size.x > GlyphPage::side) return std::nullopt;
    page.rows.push_back({top, height, size.x});
    return glm::ivec2(0, top);
}

}  // namespace

Font::Font(const std::vector<std::string>& files) : pageLimit_(usualPageLimit) {
    if (files.empty() || FT_Init_FreeType(&library_) != 0) throw std::runtime_error("the assets hold no font");
    for (const std::string& file : files) {
        if (FT_New_Face(library_, file.c_str(), 0, &faces_.emplace_back()) == 0) continue;
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot read the font " + file);
    }
}

Font::~Font() {
    FT_Done_FreeType(library_);
}

const Font::Character& Font::lookUp(char32_t character) {
    const auto [entry, isNew] = characters_.try_emplace(character, Character{faces_.front()});
    Character& found = entry->second;
    if (!isNew) return found;

    const auto face = std::ranges::find_if(faces_, [&](FT_Face each) { return FT_Get_Char_Index(each, character); });
    if (face != faces_.end()) found = {*face, FT_Get_Char_Index(*face, character)};
    FT_Fixed units = 0;
    FT_Get_Advance(found.face, found.index, FT_LOAD_NO_SCALE, &units);
    found.advance = static_cast<float>(units) / found.face->units_per_EM;
    if (character == U' ') found.advance = std::max(found.advance, narrowestSpace);
    return found;
}

Glyph Font::glyph(char32_t character, int pixelSize, int outlinePixels) {
    if (pixelSize <= 0) return {};
    if (pixelSize > largestSize) {
        const float zoom = static_cast<float>(pixelSize) / largestSize;
        Glyph smaller = glyph(character, largestSize, outlinePixels * largestSize / pixelSize);
        smaller.box = {smaller.box.min * zoom, smaller.box.max * zoom};
        return smaller;
    }
    const std::uint64_t key = std::uint64_t{character} << 32 | std::uint64_t(pixelSize) << 16 | outlinePixels;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = rasterise(lookUp(character), pixelSize, outlinePixels);
    return entry->second;
}

Glyph Font::rasterise(const Character& character, int pixelSize, int outlinePixels) {
    FT_Face face = character.face;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Glyph(face, character.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    if (face != faces_.front()) embolden(face->glyph->outline, pixelSize);
    if (character.index == FT_Get_Char_Index(face, U'0')) removeDot(face->glyph->outline);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (outlinePixels > 0) grow(library_, shape, outlinePixels);
    Glyph stored;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& image = *reinterpret_cast<FT_BitmapGlyph>(shape);
        stored = store(image.bitmap.buffer, image.bitmap.pitch, {image.bitmap.width, image.bitmap.rows},
                       {image.left, image.top});
    }
    FT_Done_Glyph(shape);
    return stored;
}

Glyph Font::store(const std::uint8_t* pixels, int pitch, glm::ivec2 size, glm::ivec2 topLeft) {
    if (size.x == 0 || size.y == 0) return {};
    const glm::ivec2 cell = size + 2 * margin;
    auto corner = pages_.empty() ? std::nullopt : reserve(pages_.back(), cell);
    if (!corner) corner = reserve(pages_.emplace_back(), cell);
    if (!corner) return {};

    GlyphPage& page = pages_.back();
    for (int y = 0; y < size.y; ++y) {
        const int start = (corner->y + margin + y) * GlyphPage::side + corner->x + margin;
        std::copy_n(pixels + y * pitch, size.x, page.coverage.begin() + start);
    }
    page.changed.push_back({*corner, cell});

    const Vec2 lowerLeft(topLeft.x - margin, topLeft.y + margin - cell.y);
    constexpr float side = GlyphPage::side;
    return {.page = static_cast<int>(pages_.size()) - 1,
            .uv = {Vec2(*corner) / side, Vec2(*corner + cell) / side},
            .box = {lowerLeft, lowerLeft + Vec2(cell)}};
}

void Font::trim() {
    // One frame that overflows on its own, as on a very large screen, must not be rasterised again and again.
    if (justTrimmed_) pageLimit_ = std::max(usualPageLimit, pages_.size() + 1);
    justTrimmed_ = pages_.size() > pageLimit_;
    if (!justTrimmed_) return;
    pages_.clear();
    glyphs_.clear();
}

}  // namespace platform
