#pragma once

#include <SDL.h>

#include <span>
#include <string>
#include <string_view>

#include "platform/sdl/handles.hpp"

namespace platform {

void unmapPixels(void* pixels);

/// The pixels of an atlas page, row after row.
class PagePicture {
public:
    /// Decodes the bytes of a QOI file, or throws std::runtime_error. It needs no window, and may run on any thread.
    PagePicture(std::string_view bytes, const std::string& file);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<SDL_Color> pixels() const { return {pixels_.get(), static_cast<std::size_t>(width_) * height_}; }

private:
    Handle<SDL_Color, unmapPixels> pixels_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
