/*
 * Spreads pictures over atlas pages with the skyline packer of stb. Each picture becomes a padded
 * box whose id is its index in the caller's list, and pages are filled one after another from the
 * boxes still left.
 */
#include "packing.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

using Boxes = std::vector<stbrp_rect>;
constexpr int margins = 2 * pageMargin;
constexpr int widthStep = 32;

/// Places as many boxes as fit a page of this width and the greatest height.
PageLayout fill(Boxes boxes, int width) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(width + margins);
    stbrp_init_target(&context, width + margins, maxPageSide + margins, nodes.data(), int(nodes.size()));
    stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
    stbrp_pack_rects(&context, boxes.data(), int(boxes.size()));
    PageLayout page;
    for (const stbrp_rect& box : boxes) {
        if (!box.was_packed) continue;
        // The packing area exceeds the page by the outer margins, so with those cut off the box's
        // corner is the picture's own. Two pictures 100 wide become boxes of 104, at 0 and 104,
        // with four pixels between them.
        const Rect place = page.places[box.id] = {box.x, box.y, box.w - margins, box.h - margins};
        page.width = std::max(page.width, place.x + place.width);
        page.height = std::max(page.height, place.y + place.height);
    }
    return page;
}

PageLayout bestPage(const Boxes& boxes) {
    PageLayout best = fill(boxes, maxPageSide);
    if (best.places.size() < boxes.size()) return best;
    // Tries 2016, 1984 and so on, up to the first width that leaves a box out. On equal areas the
    // wider page stays.
    for (int width = maxPageSide - widthStep; width > 0; width -= widthStep) {
        PageLayout page = fill(boxes, width);
        if (page.places.size() < boxes.size()) break;
        if (page.width * page.height < best.width * best.height) best = std::move(page);
    }
    return best;
}

}  // namespace

std::vector<PageLayout> pack(const std::vector<const Image*>& pictures) {
    Boxes boxes(pictures.size());
    for (size_t index = 0; index < pictures.size(); ++index) {
        boxes[index].id = int(index);
        boxes[index].w = pictures[index]->width + margins;
        boxes[index].h = pictures[index]->height + margins;
    }
    std::vector<PageLayout> pages;
    while (!boxes.empty()) {
        pages.push_back(bestPage(boxes));
        // Each round must place a box for the loop to end, which is why no picture may be larger
        // than a page.
        std::erase_if(boxes, [&](const stbrp_rect& box) { return pages.back().places.contains(box.id); });
    }
    return pages;
}

}  // namespace bake
