/*
 * Turns a catalogue name into a file, plays it on the engine's audio device and keeps the voice
 * number, so that later volume changes and stops reach the same sound.
 */
#include "engine/audio_source.hpp"

#include "engine/catalogue.hpp"
#include "engine/devices.hpp"
#include "engine/engine.hpp"

namespace {
AudioOutput* output() {
    return engine().devices.audio;
}
}  // namespace

void AudioSource::play() {
    stop();
    const std::string file = catalogue().soundFile(clip);
    playing_ = !file.empty() && running();
    // Without a device playing_ is still true, so playing() does not depend on sound being heard.
    if (playing_ && output())
        voice_ = isMusic ? output()->playMusic(file, volume_) : output()->play(file, volume_, loop);
}

void AudioSource::stop() {
    playing_ = false;
    if (voice_) output()->stop(std::exchange(voice_, 0));
}

void AudioSource::playOneShot(std::string_view sound) const {
    const std::string file = catalogue().soundFile(sound);
    if (!file.empty() && output()) output()->play(file, 1, false);
}

void AudioSource::setVolume(float volume) {
    if (std::exchange(volume_, volume) != volume && voice_) output()->setVolume(voice_, volume);
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}
