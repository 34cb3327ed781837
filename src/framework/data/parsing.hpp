#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Cuts a text at every separator. Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

/// A decimal number with an optional sign and white space around it; nothing for any other text.
std::optional<int> parseInteger(std::string_view text);
