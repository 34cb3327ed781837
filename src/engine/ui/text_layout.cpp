/*
 * Breaks UTF-8 text into measured lines, with libunibreak naming the places where a break is
 * allowed. TextLayout::of() fills lines greedily, and balance() may then replace them with a more
 * even set of no more lines. Both build lines through lineOf(), so a width never includes trailing
 * blanks. Sizes and widths are in the same units as the font size.
 */
#include "engine/ui/text_layout.hpp"

#include <linebreak.h>

#include <algorithm>
#include <bit>

#include "engine/devices.hpp"

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence length. 0xC3 has two, so the mask keeps 3, and a
        // following 0xA9 makes 3 << 6 | 0x29 = 0xE9. ASCII has none and skips the loop.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = length - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        // A lone continuation byte, an overlong count or a sequence cut short gives one
        // replacement character. The byte that cut it short has not been consumed and is decoded
        // next.
        result += length == 1 || length > 4 || missing > 0 ? U'\ufffd' : character;
    }
    return result;
}

namespace {

/// What is allowed after each character.
std::string breaksOf(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (!text.empty()) set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    return breaks;
}

TextLayout::Line lineOf(std::u32string characters, float fontSize, GlyphSource& font) {
    // For a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is erased.
    characters.erase(characters.find_last_not_of(U" \n") + 1);
    float width = 0;
    for (char32_t character : characters) width += font.advance(character) * fontSize;
    return {std::move(characters), width};
}

/// The two most even lines that part the text after a punctuation mark; none if all are too wide or too uneven.
std::vector<TextLayout::Line> splitAtClause(const std::u32string& text, float fontSize, float maxWidth,
                                            GlyphSource& font) {
    constexpr std::u32string_view marks = U",.!?:，。！？：";
    const std::string breaks = breaksOf(text);
    std::vector<TextLayout::Line> best;
    float evenness = 0.35f;
    for (std::size_t end = 1; end < text.size(); ++end) {
        if (breaks[end - 1] != LINEBREAK_ALLOWBREAK) continue;
        const auto first = lineOf(text.substr(0, end), fontSize, font),
                   second = lineOf(text.substr(end), fontSize, font);
        // lineOf() has trimmed the space after a comma, so the mark itself is the last character
        // here.
        if (first.characters.empty() || marks.find(first.characters.back()) == marks.npos) continue;
        const auto [shorter, longer] = std::minmax(first.width, second.width);
        // The bar starts at 0.35 and rises with each success. Widths 30 and 100 fail; 60 and 100
        // pass, and a later split must then beat 0.6.
        if (longer > maxWidth || shorter <= longer * evenness) continue;
        evenness = shorter / longer;
        best = {first, second};
    }
    return best;
}

}  // namespace

TextLayout TextLayout::of(std::string_view utf8, float fontSize, float maxWidth, GlyphSource& font) {
    const std::u32string text = decodeUtf8(utf8);
    const std::string breaks = breaksOf(text);
    TextLayout layout{.fontSize = fontSize};
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        std::size_t lastBreak = start;
        for (float width = 0; end < text.size();) {
            if (text[end] == U'\n') {
                ++end;
                break;
            }
            width += font.advance(text[end]) * fontSize;
            // A space may hang over the edge, since it is trimmed later. `end > start` gives each
            // line at least one character, without which a very narrow width would loop forever.
            if (maxWidth > 0 && width > maxWidth && text[end] != U' ' && end > start) {
                layout.brokeAWord |= lastBreak == start;
                // With characters 10 wide and a limit of 35, "ab cd" overflows at c; going back to
                // the break after the space gives "ab" and "cd". With no break seen, the word is
                // cut where it stands.
                if (lastBreak > start) end = lastBreak;
                break;
            }
            if (breaks[end++] == LINEBREAK_ALLOWBREAK) lastBreak = end;
        }
        layout.lines.push_back(lineOf(text.substr(start, end - start), fontSize, font));
        start = end;
    }
    return layout;
}

void TextLayout::balance(std::string_view utf8, float maxWidth, GlyphSource& font) {
    if (lines.size() == 2 && !brokeAWord && utf8.find('\n') == utf8.npos) {
        if (auto clauses = splitAtClause(decodeUtf8(utf8), fontSize, maxWidth, font); !clauses.empty()) {
            lines = std::move(clauses);
            return;
        }
    }
    // Each round asks for less than the widest line and keeps the result only if that line really
    // got narrower, without more lines or a cut word. The widest line shrinks every time, so the
    // loop ends.
    while (lines.size() > 1 && !brokeAWord) {
        TextLayout narrower = of(utf8, fontSize, size().x - 1, font);
        if (narrower.lines.size() > lines.size() || narrower.brokeAWord || narrower.size().x >= size().x) return;
        *this = std::move(narrower);
    }
}

Vec2 TextLayout::size() const {
    // The last line adds no gap below it: three lines at size 20 are 20 * (1 + 1.15 * 2) = 66
    // high. The empty test also keeps the unsigned size() - 1 from wrapping.
    Vec2 size{0, lines.empty() ? 0 : fontSize * (1 + lineHeight * (lines.size() - 1))};
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    return size;
}
