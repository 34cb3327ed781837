/*
 * Maps a key to its name through an array built from the same list as the enum, so that each key's
 * value is its index.
 */
#include "framework/data/text_keys.hpp"

std::string_view textKeyName(TextKey_Idx key) {
    static constexpr std::string_view names[] = {
#define TEXT_KEY(name) #name,
#include "framework/data/text_keys.inc"
#undef TEXT_KEY
    };
    if (key == TextKey_Idx_none) return "TextKey_Idx_none";
    return key >= 0 && key < TextKey_Idx_count ? names[key] : std::string_view();
}
