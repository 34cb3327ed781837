#pragma once

#include "support.hpp"

/// The steps of a bake. Each turns one folder of the sources into files and entries of the catalogue.
namespace bake {

class Catalogue;

void bakeArt(const fs::path& folder, const Cache& cache, Catalogue& catalogue);
/// Comes after the art, whose names it checks.
void bakeRigs(const fs::path& folder, Catalogue& catalogue);
void bakeSounds(const fs::path& folder, const Cache& cache, Catalogue& catalogue);
void bakeTables(const fs::path& folder, Catalogue& catalogue);
void bakeFonts(Catalogue& catalogue);

}  // namespace bake
