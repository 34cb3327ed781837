#pragma once

#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

enum class Align { Left, Center, Right };

/// Text in its node's rectangle: wrapped, centred vertically, and shrunk as far as `minFontSize` to fit.
/// A width or height of 0 sets no limit that way.
class Label : public Graphic {
public:
    float fontSize = 22;
    float minFontSize = 16;
    Align align = Align::Center;
    bool alignTop = false;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    /// The size of the text as it is drawn.
    Vec2 textSize() { return layout().size(); }
    /// The font size after any shrinking.
    float fittedFontSize() { return layout().fontSize; }
    /// Where it is drawn, in the node's own space.
    Rect textRect();
    /// Too big for the rectangle even at the smallest size.
    bool overflows();
    bool lacksGlyph() const;

    void draw(const Painter& painter) override;

private:
    const TextLayout& layout();
    bool fits(const TextLayout& layout) const;
    void drawPass(const Painter& painter, int pixelSize, int outlinePixels, Color ink);

    std::string text_;
    TextLayout layout_;
    Vec3 laidOutFor_{-1, -1, -1};  ///< Width, height and font size.
};
