#pragma once

#include <array>

#include "engine/devices.hpp"
#include "platform/sdl/handles.hpp"
#include "platform/sdl/libmixer.hpp"

namespace platform {

inline void freeChunk(Mix_Chunk* chunk) {
    libmixer().FreeChunk(chunk);
}
inline void freeMusic(Mix_Music* music) {
    libmixer().FreeMusic(music);
}

/// Plays effects from memory and streams music. Without a sound device it stays silent.
class Speakers : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    Voice play(const std::string& file, float volume, bool loop) override;
    Voice playMusic(const std::string& file, float volume) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;

    void setPaused(bool paused) const;

private:
    static constexpr int channelCount = 32;

    std::unique_ptr<SdlSystem> audio_;
    bool open_ = false;
    /// By channel. An effect is read anew each time, which costs less than keeping them all.
    std::array<Handle<Mix_Chunk, freeChunk>, channelCount> effects_;
    Handle<Mix_Music, freeMusic> music_;
    std::array<Voice, channelCount> channelVoices_{};
    Voice musicVoice_ = 0;
    Voice lastVoice_ = 0;
};

}  // namespace platform
