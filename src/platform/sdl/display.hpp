#pragma once

#include <chrono>

#include "platform/desktop/assets.hpp"
#include "platform/sdl/textures.hpp"

class Engine;

namespace platform {

struct DisplayOptions {
    enum class Mode { window, fullscreen, offscreen };

    Mode mode = Mode::window;
    int width = 1280;
    int height = 720;
};

/// The largest rectangle of the canvas's proportions in the middle of a picture of `pixels`, which bars fill where
/// their proportions differ.
Rect canvasViewport(glm::ivec2 pixels);
/// From a point of a window `windowSize` large, in the units of its events, to the canvas, where the window's
/// picture is `pixels` large: more than the window on a screen of fine pixels.
Vec2 canvasPoint(Vec2 point, glm::ivec2 windowSize, glm::ivec2 pixels);

/// Where a window opens and how large, in the coordinates of the screen it opens on. A fullscreen one covers the
/// screen from the start: the window manager makes it fill the screen, and with none to do so it would keep its
/// windowed size, while SDL draws and reads touches as if it filled the screen.
SDL_Rect windowPlace(const DisplayOptions& options, const SDL_Rect& screen);

/// A window, or a picture with no window, and its renderer.
struct Window {
    /// Throws std::runtime_error with one line when there is nothing to draw on.
    explicit Window(const DisplayOptions& options);

    SdlSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> frame;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

/// Draws the engine's frames into a window.
class Display {
public:
    Display(std::unique_ptr<Window> window, Assets& assets);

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
    std::unique_ptr<Window> window_;
    SDL_Renderer* renderer_;
    Textures textures_;
    DrawList list_;
    std::vector<Vertex> plainVertices_;
};

}  // namespace platform
