#pragma once

#include "support.hpp"

namespace bake {

struct ContactSheetOptions {
    std::string only;  ///< Leaves out the sprites whose names do not hold this.
    double zoom = 2;   ///< Pixels a unit.
};

/// Draws the sprites of a manifest side by side in a PNG, each on its box and over its name.
void drawContactSheet(const fs::path& manifest, const fs::path& png, const ContactSheetOptions& options);

}  // namespace bake
