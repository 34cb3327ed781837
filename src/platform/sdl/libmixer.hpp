#pragma once

#include <SDL_mixer.h>
#include <dlfcn.h>

namespace platform {

/// The functions of SDL_mixer that the game calls. Its decoders and synthesiser bring some twenty other libraries,
/// which would delay the first picture, so it is loaded beside the opening window rather than linked.
struct LibMixer {
    /// Null if the library is missing, and then so is every function.
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);

#define MARIVEND_MIX_FUNCTION(name) \
    decltype(&Mix_##name) name = handle ? reinterpret_cast<decltype(&Mix_##name)>(dlsym(handle, "Mix_" #name)) : nullptr
    MARIVEND_MIX_FUNCTION(AllocateChannels);
    MARIVEND_MIX_FUNCTION(CloseAudio);
    MARIVEND_MIX_FUNCTION(FreeChunk);
    MARIVEND_MIX_FUNCTION(FreeMusic);
    MARIVEND_MIX_FUNCTION(GroupAvailable);
    MARIVEND_MIX_FUNCTION(HaltChannel);
    MARIVEND_MIX_FUNCTION(LoadMUS);
    MARIVEND_MIX_FUNCTION(LoadWAV_RW);
    MARIVEND_MIX_FUNCTION(OpenAudio);
    MARIVEND_MIX_FUNCTION(Pause);
    MARIVEND_MIX_FUNCTION(PauseMusic);
    MARIVEND_MIX_FUNCTION(PlayChannelTimed);
    MARIVEND_MIX_FUNCTION(PlayMusic);
    MARIVEND_MIX_FUNCTION(Quit);
    MARIVEND_MIX_FUNCTION(Resume);
    MARIVEND_MIX_FUNCTION(ResumeMusic);
    MARIVEND_MIX_FUNCTION(Volume);
    MARIVEND_MIX_FUNCTION(VolumeMusic);
#undef MARIVEND_MIX_FUNCTION
};

/// Loads the library on first use; any thread may ask first.
inline const LibMixer& libmixer() {
    static const LibMixer library;
    return library;
}

}  // namespace platform
