#pragma once

#include "support.hpp"
#include "waveform.hpp"

namespace bake {

/// Runs the sound programs, in a scratch folder that lasts as long as it does.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// One tune of an ABC score as MIDI. Even a warning, such as for a bar of the wrong length, is a failure.
    std::string transcribe(const fs::path& score, int tune) const;
    Waveform perform(const std::string& midi) const;
    /// The sound of a chain of sox effects that begins with `synth`.
    Waveform synthesise(const std::string& effects) const;
    std::string encodeOgg(const Waveform& sound) const { return encode(sound, "-C 4", "sound.ogg"); }
    std::string encodeWav(const Waveform& sound) const { return encode(sound, "-e signed -b 16", "sound.wav"); }

private:
    std::string encode(const Waveform& sound, const std::string& format, const std::string& file) const;
    /// Returns what the program printed.
    std::string run(const std::vector<std::string>& command) const;

    fs::path folder_;
};

}  // namespace bake
