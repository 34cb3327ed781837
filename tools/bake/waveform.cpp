/*
 * Edits stereo sound held in one flat vector of interleaved samples, so lengths in seconds become
 * even counts of samples before anything is cut or folded. Levels are set in decibels and turned
 * into factors of amplitude. Trimming and amplifying both measure against the present peak, so
 * what was mixed in or folded before them changes their result.
 */
#include "waveform.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr double silenceBelowPeak = -50;
/// Leaves room for the overshoot of lossy coding.
constexpr double highestPeak = -2;

// Rounds to whole left and right pairs before it multiplies, so that a cut never swaps the
// channels: 0.5 seconds give 22050 pairs, or 44100 samples.
size_t samplesIn(double seconds) {
    return std::lround(seconds * Waveform::rate) * Waveform::channels;
}

}  // namespace

double fromDecibels(double decibels) {
    // Twenty decibels are a factor of ten in amplitude, so -50 gives about 0.0032 and -2 about
    // 0.79.
    return std::pow(10, decibels / 20);
}

Waveform::Waveform(std::string_view raw) : samples_(raw.size() / sizeof(float)) {
    // Copying bytes asks no alignment of the view. Bytes after the last whole float are dropped.
    raw.copy(reinterpret_cast<char*>(samples_.data()), samples_.size() * sizeof(float));
}

std::string_view Waveform::raw() const {
    // The view points into the samples, so it ends with this object or with the next call that
    // resizes them.
    return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

void Waveform::mix(const Waveform& other) {
    samples_.resize(std::max(samples_.size(), other.samples_.size()));
    for (size_t index = 0; index < other.samples_.size(); ++index) samples_[index] += other.samples_[index];
}

void Waveform::trim() {
    const auto audible = [floor = peak() * fromDecibels(silenceBelowPeak)](float s) { return std::abs(s) > floor; };
    const size_t first = std::ranges::find_if(samples_, audible) - samples_.begin();
    const size_t end = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(), audible);
    // Keeps pairs whole: with sound from sample 3 up to 7, the end moves to 8 here and the start
    // to 2 below.
    samples_.resize(end + end % channels);
    // In a silent sound `first` is the old size and `end` is 0, so the minimum keeps the erasure
    // within the emptied vector.
    samples_.erase(samples_.begin(), samples_.begin() + std::min(first - first % channels, end));
}

void Waveform::foldIntoLoop(double seconds) {
    const size_t length = samplesIn(seconds);
    if (length == 0) throw std::runtime_error("the loop has no length");
    // The remainder lets a long tail wrap more than once: in a loop of 4 samples, sample 9 lands
    // on 1.
    for (size_t index = length; index < samples_.size(); ++index) samples_[index % length] += samples_[index];
    samples_.resize(length);
}

double Waveform::loudness(double seconds) const {
    const size_t window = samplesIn(seconds);
    double energy = 0, most = 0;
    for (size_t index = 0; index < samples_.size(); ++index) {
        energy += std::pow(samples_[index], 2);
        // Drops the sample that leaves the window, so one pass is enough. A sound shorter than the
        // window is still divided by the whole window, and so counts as quieter.
        if (index >= window) energy -= std::pow(samples_[index - window], 2);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void Waveform::amplify(double factor) {
    if (peak() == 0) throw std::runtime_error("the sound is silent");
    // At a peak of 0.5 the factor is held to about 1.59. A peak already above the limit makes it
    // less than 1. The silence check above keeps this from dividing by zero.
    factor = std::min(factor, fromDecibels(highestPeak) / peak());
    for (float& sample : samples_) sample *= factor;
}

float Waveform::peak() const {
    float highest = 0;
    for (float sample : samples_) highest = std::max(highest, std::abs(sample));
    return highest;
}

}  // namespace bake
