#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.hpp"

struct Sprite;

/// A sprite stretched over its node's rectangle; one with a border is drawn as nine slices.
class Image : public Graphic {
public:
    enum class Fill {
        Whole,
        Horizontal,  ///< From the left. A nine-slice sprite is shortened, so that it keeps its round end.
        Vertical,    ///< From the bottom, likewise.
        Radial       ///< Clockwise from the top.
    };

    Image() = default;
    explicit Image(std::string_view sprite) { setSprite(sprite); }

    Fill fill = Fill::Whole;
    float fillAmount = 1;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;

    /// An empty, blank or unknown name shows nothing.
    void setSprite(std::string_view name);
    const std::string& spriteName() const { return name_; }
    const Sprite* sprite() const { return sprite_; }
    /// Gives the node the sprite's own size.
    void setNativeSize();

    void draw(const Painter& painter) override;

private:
    Rect area() const;
    void drawPlain(const Painter& painter, Rect area) const;
    void drawSliced(const Painter& painter, Rect area) const;
    void drawRadial(const Painter& painter, Rect area) const;

    std::string name_;
    const Sprite* sprite_ = nullptr;
};
