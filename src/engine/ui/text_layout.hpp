#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

class GlyphSource;

/// Text broken into lines at one font size.
struct TextLayout {
    struct Line {
        std::u32string characters;
        float width = 0;
    };
    static constexpr float lineHeight = 1.15f;

    std::vector<Line> lines;
    float fontSize = 0;

    /// Breaks where the language allows, and inside a word only if it is wider than `maxWidth` on its own.
    static TextLayout of(std::string_view utf8, float fontSize, float maxWidth, GlyphSource& font);
    /// Breaks the same text again into as many lines: between two clauses if it can, else at about equal lengths.
    void balance(std::string_view utf8, float maxWidth, GlyphSource& font);
    Vec2 size() const;

    bool brokeAWord = false;
};

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
