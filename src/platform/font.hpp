#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/devices.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

/// A square of rasterised characters, packed in rows. Each byte is one pixel's coverage.
struct GlyphPage {
    static constexpr int side = 512;

    struct Cell {
        glm::ivec2 corner, size;
    };
    struct Row {
        int top = 0, height = 0, used = 0;
    };

    std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(side * side);
    std::vector<Row> rows;
    /// The cells that have been filled since the page's texture was brought up to date.
    std::vector<Cell> changed;
    /// Whether the texture has been cleared for this page.
    bool hasTexture = false;
};

/// Rasterises the game's font at exactly the sizes that are drawn, taking each character from the first file that
/// has it.
class Font : public GlyphSource {
public:
    /// Throws std::runtime_error when a file is no font.
    explicit Font(const std::vector<std::string>& files);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool has(char32_t character) override { return lookUp(character).index != 0; }
    float advance(char32_t character) override { return lookUp(character).advance; }
    Glyph glyph(char32_t character, int pixelSize, int outlinePixels) override;

    /// Call between frames: starts afresh when sizes no longer in use have filled too many pages.
    void trim();
    std::vector<GlyphPage>& pages() { return pages_; }

private:
    struct Character {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    const Character& lookUp(char32_t character);
    Glyph rasterise(const Character& character, int pixelSize, int outlinePixels);
    Glyph store(const std::uint8_t* pixels, int pitch, glm::ivec2 size, glm::ivec2 topLeft);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<FT_FaceRec_*> faces_;
    std::unordered_map<char32_t, Character> characters_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<GlyphPage> pages_;
    std::size_t pageLimit_;
    bool justTrimmed_ = false;
};

}  // namespace platform
