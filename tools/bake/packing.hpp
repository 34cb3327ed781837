#pragma once

#include <map>

#include "image.hpp"

namespace bake {

constexpr int maxPageSide = 2048;
/// The pixels around each picture that repeat its edge. The rim of a page needs none, as textures are clamped.
constexpr int pageMargin = 2;

/// Where some of the pictures of an atlas lie on one page.
struct PageLayout {
    int width = 0, height = 0;
    std::map<size_t, Rect> places;  ///< By the index of the picture.
};

/// Spreads pictures, none larger than a page, over pages that are as few and as small as it can find.
std::vector<PageLayout> pack(const std::vector<const Image*>& pictures);

}  // namespace bake
