/*
 * Turns sprites into pixels, packs them to and from QOI, and does the trimming and pasting. Pixels
 * stay premultiplied throughout, as cairo delivers them.
 */
#include "image.hpp"

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

#include <algorithm>
#include <cmath>

#include "canvas.hpp"
#include "sheet.hpp"

namespace bake {
namespace {

using Allocation = std::unique_ptr<void, decltype(&free)>;
// QOI reads and writes pixels as raw bytes, so Pixel must remain four bytes in the order red,
// green, blue, alpha.
constexpr int channels = sizeof(Pixel);

}  // namespace

Image Image::blank(int width, int height) {
    // The pixels start at zero, which is fully transparent. Widening first keeps the product from
    // overflowing an int.
    return {width, height, std::vector<Pixel>(size_t(width) * height)};
}

Image Image::render(const Sprite& sprite) {
    // A part of a pixel counts as a whole one: 10.2 units at scale 2 make 21 pixels, and the box
    // is stretched to fill them.
    const int width = std::ceil(sprite.box.width * sprite.scale);
    const int height = std::ceil(sprite.box.height * sprite.scale);
    Canvas canvas(width, height);
    canvas.draw(sprite, {0, 0, width, height});
    Image image = blank(width, height);
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
    // Cairo stores each pixel as a native 32-bit word, so shifts work on any byte order:
    // 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80. Rows of this format have no
    // padding, so one run covers them all.
    std::transform(argb, argb + image.pixels.size(), image.pixels.begin(), [](uint32_t value) {
        return Pixel{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24)};
    });
    return image;
}

Image Image::fromQoi(const std::string& bytes) {
    qoi_desc header{};
    const Allocation data(qoi_decode(bytes.data(), int(bytes.size()), &header, channels), free);
    if (!data) throw std::runtime_error("the cache is damaged; delete it");
    const auto* first = static_cast<const Pixel*>(data.get());
    return {int(header.width), int(header.height), {first, first + header.width * header.height}};
}

std::string Image::toQoi() const {
    const qoi_desc header{unsigned(width), unsigned(height), channels, QOI_SRGB};
    int size = 0;
    const Allocation data(qoi_encode(pixels.data(), &header, &size), free);
    if (!data) throw std::runtime_error("the picture is too large");
    return {static_cast<const char*>(data.get()), size_t(size)};
}

Rect Image::inkedArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A picture without ink still yields one pixel, never an empty area.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One of the 2 makes the inclusive edge exclusive, the other adds the clear pixel. Ink in
    // columns 3 to 5 of 10 gives left 2 and width 7 - 2 = 5.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// The area must lie within the picture, as nothing is clamped here.
Image Image::cropped(const Rect& area) const {
    Image part = blank(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

void Image::pasteExtruded(const Image& image, int x, int y, int margin) {
    const int right = std::min(x + image.width + margin, width);
    const int bottom = std::min(y + image.height + margin, height);
    for (int row = std::max(y - margin, 0); row < bottom; ++row) {
        const Pixel* source = &image.at(0, std::clamp(row - y, 0, image.height - 1));
        for (int column = std::max(x - margin, 0); column < right; ++column) {
            // A picture 4 wide at x = 10 with margin 2 fills columns 8 to 15: 8 and 9 repeat its
            // first column, 14 and 15 its last.
            at(column, row) = source[std::clamp(column - x, 0, image.width - 1)];
        }
    }
}

}  // namespace bake
