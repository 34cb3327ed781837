#include "platform/sdl/speakers.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "engine/log.hpp"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int forever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME);
}

/// Hides standard error while it lives: sound drivers complain there about every device they do not find.
class QuietErrors {
public:
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

Speakers::Speakers() {
    const QuietErrors quiet;
    audio_ = std::make_unique<SdlSystem>(SDL_INIT_AUDIO);
    open_ = audio_->running() && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(channelCount);
    } else {
        logWarning("playing without sound: {}", SDL_GetError());
    }
}

Speakers::~Speakers() {
    music_.reset();
    effects_ = {};
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

AudioOutput::Voice Speakers::play(const std::string& file, float volume, bool loop) {
    const int channel = open_ ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    auto& sound = effects_.at(channel);
    sound.reset(Mix_LoadWAV(file.c_str()));
    if (!sound) {
        logError("cannot read {}: {}", file, SDL_GetError());
        return 0;
    }
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, sound.get(), loop ? forever : 0);
    return channelVoices_.at(channel) = ++lastVoice_;
}

AudioOutput::Voice Speakers::playMusic(const std::string& file, float volume) {
    if (!open_) return 0;
    music_.reset(Mix_LoadMUS(file.c_str()));
    Mix_VolumeMusic(mixerVolume(volume));
    if (!music_ || Mix_PlayMusic(music_.get(), forever) != 0) logError("cannot play {}: {}", file, SDL_GetError());
    return musicVoice_ = ++lastVoice_;
}

void Speakers::setVolume(Voice voice, float volume) {
    if (voice == 0) return;
    if (voice == musicVoice_) Mix_VolumeMusic(mixerVolume(volume));
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channelVoices_[channel] == voice) Mix_Volume(channel, mixerVolume(volume));
    }
}

void Speakers::stop(Voice voice) {
    if (voice == 0) return;
    if (voice == musicVoice_) music_.reset();
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channelVoices_[channel] == voice) Mix_HaltChannel(channel);
    }
}

void Speakers::setPaused(bool paused) const {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace platform
