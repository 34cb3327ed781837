#pragma once

#include <string>
#include <vector>

class Driver;

/// The texts of a screen at rest that overflow, lack a glyph or are too small, and its buttons that are too small.
std::vector<std::string> legibilityFaults(const Driver& game);
