/*
 * Plays effects and music through SDL_mixer, which is loaded at run time, and numbers the sounds
 * it starts. An effect takes a free channel, while music has a stream of its own; later calls find
 * their sound by comparing numbers. open_ is set only once the device is open. Without it the
 * playing calls give 0, which changing the volume and stopping ignore.
 */
#include "platform/sdl/speakers.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "engine/log.hpp"

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int forever = -1;

// Truncates to the mixer's scale of 0 to 128, so 0.5 becomes 64.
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
    // Initialised before the constructor's body runs, so it holds the real standard error, not the
    // redirected one.
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace

Speakers::Speakers() {
    if (!libmixer().handle) {
        logWarning("playing without sound: {}", dlerror());
        return;
    }
    const QuietErrors quiet;
    audio_ = std::make_unique<SdlSystem>(SDL_INIT_AUDIO);
    open_ = audio_->running() && libmixer().OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (open_) {
        libmixer().AllocateChannels(channelCount);
    } else {
        logWarning("playing without sound: {}", SDL_GetError());
    }
}

Speakers::~Speakers() {
    // Chunks and music go back through the library, so they are released before it closes. audio_
    // is destroyed after this body and so outlasts the mixer.
    music_.reset();
    effects_ = {};
    if (open_) libmixer().CloseAudio();
    if (libmixer().handle) libmixer().Quit();
}

AudioOutput::Voice Speakers::play(const std::string& file, float volume, bool loop) {
    // With all 32 channels busy this gives -1, and the effect is dropped.
    const int channel = open_ ? libmixer().GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    auto& sound = effects_.at(channel);
    sound.reset(libmixer().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
    if (!sound) {
        logError("cannot read {}: {}", file, SDL_GetError());
        return 0;
    }
    libmixer().Volume(channel, mixerVolume(volume));
    libmixer().PlayChannelTimed(channel, sound.get(), loop ? forever : 0, forever);
    // A reused channel takes the new number: if voice 5 ended on channel 3 and voice 9 plays there
    // now, stop(5) touches nothing.
    return channelVoices_.at(channel) = ++lastVoice_;
}

AudioOutput::Voice Speakers::playMusic(const std::string& file, float volume) {
    if (!open_) return 0;
    music_.reset(libmixer().LoadMUS(file.c_str()));
    libmixer().VolumeMusic(mixerVolume(volume));
    if (!music_ || libmixer().PlayMusic(music_.get(), forever) != 0)
        logError("cannot play {}: {}", file, SDL_GetError());
    return musicVoice_ = ++lastVoice_;
}

void Speakers::setVolume(Voice voice, float volume) {
    // Channels not yet used also hold 0 and would match below.
    if (voice == 0) return;
    if (voice == musicVoice_) libmixer().VolumeMusic(mixerVolume(volume));
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channelVoices_[channel] == voice) libmixer().Volume(channel, mixerVolume(volume));
    }
}

void Speakers::stop(Voice voice) {
    if (voice == 0) return;
    // Freeing the music also stops it.
    if (voice == musicVoice_) music_.reset();
    for (int channel = 0; channel < channelCount; ++channel) {
        if (channelVoices_[channel] == voice) libmixer().HaltChannel(channel);
    }
}

void Speakers::setPaused(bool paused) const {
    if (!open_) return;
    if (paused) {
        libmixer().Pause(-1);
        libmixer().PauseMusic();
    } else {
        libmixer().Resume(-1);
        libmixer().ResumeMusic();
    }
}

}  // namespace platform
