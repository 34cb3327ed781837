#pragma once

#include <array>

#include "drawing.hpp"

namespace bake {

/// One sprite, ready to be rendered.
struct Sprite {
    std::string name;
    std::string atlas;
    fs::path manifest;
    std::string svg;
    Box box;
    double scale = 2;  ///< Pixels a unit.
    std::array<double, 4> slice{};

    bool isSliced() const { return slice != std::array<double, 4>{}; }
};

/// All that one manifest names, with its variants spelt out.
struct Sheet {
    fs::path manifest;
    std::vector<Sprite> sprites;
    std::vector<std::pair<std::string, std::string>> aliases;
    std::vector<std::string> blanks;
};

Sheet readSheet(const fs::path& manifest);

}  // namespace bake
