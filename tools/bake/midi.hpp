#pragma once

#include <string_view>

namespace bake {

/// The length in seconds of a MIDI file in one tempo, to the nearest quaver.
double musicalLength(std::string_view midi);

}  // namespace bake
