#pragma once

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/desktop/loaded_library.hpp"

namespace platform {

/// The functions of SDL_mixer that the game calls. Its decoders and synthesiser bring some twenty other libraries,
/// which would delay the first picture, so it is loaded beside the opening window rather than linked.
struct LibMixer {
    /// Null if the library is missing, and then so is every function.
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);

    MARIVEND_LOADED_FUNCTION(Mix_, AllocateChannels);
    MARIVEND_LOADED_FUNCTION(Mix_, CloseAudio);
    MARIVEND_LOADED_FUNCTION(Mix_, FreeChunk);
    MARIVEND_LOADED_FUNCTION(Mix_, FreeMusic);
    MARIVEND_LOADED_FUNCTION(Mix_, GroupAvailable);
    MARIVEND_LOADED_FUNCTION(Mix_, HaltChannel);
    MARIVEND_LOADED_FUNCTION(Mix_, LoadMUS);
    MARIVEND_LOADED_FUNCTION(Mix_, LoadWAV_RW);
    MARIVEND_LOADED_FUNCTION(Mix_, OpenAudio);
    MARIVEND_LOADED_FUNCTION(Mix_, Pause);
    MARIVEND_LOADED_FUNCTION(Mix_, PauseMusic);
    MARIVEND_LOADED_FUNCTION(Mix_, PlayChannelTimed);
    MARIVEND_LOADED_FUNCTION(Mix_, PlayMusic);
    MARIVEND_LOADED_FUNCTION(Mix_, Quit);
    MARIVEND_LOADED_FUNCTION(Mix_, Resume);
    MARIVEND_LOADED_FUNCTION(Mix_, ResumeMusic);
    MARIVEND_LOADED_FUNCTION(Mix_, Volume);
    MARIVEND_LOADED_FUNCTION(Mix_, VolumeMusic);
};

/// Loads the library on first use; any thread may ask first.
inline const LibMixer& libmixer() {
    static const LibMixer library;
    return library;
}

}  // namespace platform
