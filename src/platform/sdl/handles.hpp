#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns a resource of a C library, which `release` gives back.
template <class Resource, auto release>
using Handle = std::unique_ptr<Resource, Releaser<release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

/// Passes on what an SDL call made, or throws with SDL's reason.
template <class Resource>
Resource* made(Resource* resource, const std::string& failure) {
    if (!resource) throw std::runtime_error(failure + ": " + SDL_GetError());
    return resource;
}

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSystem {
public:
    explicit SdlSystem(Uint32 flag) : flag_(flag) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        running_ = SDL_InitSubSystem(flag) == 0;
    }
    ~SdlSystem() {
        if (running_) SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_ = false;
};

}  // namespace platform
