#pragma once

#include <string_view>

/// Names an entry of the text table.
enum TextKey_Idx : int {
    TextKey_Idx_none = -1,
#define TEXT_KEY(name) name,
#include "framework/data/text_keys.inc"
#undef TEXT_KEY
    TextKey_Idx_count
};

/// The `id` of the key's entry in the text table; empty for a number that is no key.
std::string_view textKeyName(TextKey_Idx key);
