#pragma once

#include <chrono>

#include "platform/assets.hpp"
#include "platform/sdl/textures.hpp"

class Engine;

namespace platform {

struct DisplayOptions {
    enum class Mode { window, fullscreen, offscreen };

    Mode mode = Mode::window;
    int width = 1280;
    int height = 720;
};

/// The window, or a picture with no window, and the drawing of the engine's frames into it.
class Display {
public:
    /// Throws std::runtime_error with one line when there is nothing to draw on.
    Display(const DisplayOptions& options, Assets& assets);

    void draw(Engine& engine);
    void present();
    /// Writes what was drawn, and not yet presented, as a PNG file.
    void savePicture(const std::string& file);

    /// From the coordinates of mouse events to canvas units.
    Vec2 toCanvas(int x, int y) const;
    std::chrono::duration<double> refreshPeriod() const;
    Textures& textures() { return textures_; }
    const DrawList& lastFrame() const { return list_; }

private:
    glm::ivec2 pixelSize() const;
    Rect viewport() const;
    void submit(const Batch& batch);

    Font& font_;
    SdlSystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Textures textures_;
    DrawList list_;
    std::vector<Vertex> plainVertices_;
};

}  // namespace platform
