#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Sprite;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
    uint8_t red, green, blue, alpha;
};

/// A picture in memory, row by row from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    static Image blank(int width, int height);
    static Image render(const Sprite& sprite);
    static Image fromQoi(const std::string& bytes);
    std::string toQoi() const;

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

    /// What is drawn, with one clear pixel around it so that filtering fades its edge.
    Rect inkedArea() const;
    Image cropped(const Rect& area) const;
    /// Copies `image` to x, y and repeats its edge `margin` pixels outwards, as far as there is room.
    void pasteExtruded(const Image& image, int x, int y, int margin);
};

}  // namespace bake
