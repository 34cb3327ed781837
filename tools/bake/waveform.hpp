#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Stereo sound in memory, with full scale at 1.
class Waveform {
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    Waveform() = default;
    /// From interleaved 32-bit floats, which is also what `raw` gives.
    explicit Waveform(std::string_view raw);
    std::string_view raw() const;

    void mix(const Waveform& other);
    /// Cuts the silence from both ends.
    void trim();
    /// Cuts the sound to this length and lays what rang on over its start, as a second round would hear it.
    void foldIntoLoop(double seconds);

    /// Root mean square of the loudest stretch of this length.
    double loudness(double seconds) const;
    /// Amplifies by the factor, or by less if a peak would clip.
    void amplify(double factor);

private:
    float peak() const;

    std::vector<float> samples_;
};

double fromDecibels(double decibels);

}  // namespace bake
