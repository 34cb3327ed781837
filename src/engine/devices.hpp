#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"

// What the engine needs of the platform.

/// A rasterised character on a glyph page: white, with premultiplied alpha.
struct Glyph {
    int page = 0;
    Rect uv;   ///< `min` is the top left corner.
    Rect box;  ///< Pixels from the pen on the baseline, y up. Empty for a space.
};

/// The game's font with its fallbacks.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual bool has(char32_t character) = 0;
    /// How far the pen moves, as a share of the font size. It must not rasterise.
    virtual float advance(char32_t character) = 0;
    /// The character at a size, grown on every side by `outlinePixels`. Asked on every drawn frame, so it is cached.
    /// Pages may be emptied between frames, never during one.
    virtual Glyph glyph(char32_t character, int pixelSize, int outlinePixels) = 0;
};

/// Plays sound files.
class AudioOutput {
public:
    /// A playing sound; 0 is none. Calls about one that has ended do nothing.
    using Voice = int;

    virtual ~AudioOutput() = default;
    virtual Voice play(const std::string& file, float volume, bool loop) = 0;
    /// Streams a long file in a loop, replacing the music before it.
    virtual Voice playMusic(const std::string& file, float volume) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void stop(Voice voice) = 0;
};

/// Holds atlas pages in memory. A page that is drawn without having been asked for is loaded then.
class AtlasStore {
public:
    virtual ~AtlasStore() = default;
    /// Releases every other atlas and loads these.
    virtual void keepOnly(const std::vector<std::string>& atlases) = 0;
};
