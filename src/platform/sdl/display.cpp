/*
 * Opens the SDL window and its renderer, and turns the engine's batches of triangles into frames
 * on it. A frame starts in draw, which has the engine fill one draw list, readies the textures and
 * hands each batch to submit; present then shows the result. The canvas keeps its proportions
 * inside a window of any shape, and canvasViewport is the one place that decides where it lies, so
 * drawing and pointer positions agree. A renderer without premultiplied blending gets converted
 * copies of the vertices.
 */
#include "platform/sdl/display.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cmath>
#include <glm/common.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps in its globals looks like a leak once the driver has been unloaded, so it never is.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace platform {
namespace {

using Mode = DisplayOptions::Mode;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself SDL settles for a driver that shows nothing, and the game would run unseen.
SdlSystem startVideo(Mode mode) {
    // The override wins even over an SDL_VIDEODRIVER in the environment. The plain hint below
    // gives way to it, so a player can still choose another driver. SDL tries the names in a list
    // from left to right.
    if (mode == Mode::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    return SdlSystem(SDL_INIT_VIDEO);
}

SDL_Window* openWindow(const SdlSystem& video, const DisplayOptions& options) {
    if (!video.running()) throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // If the display's bounds cannot be read, this rectangle stands, so fullscreen falls back to
    // the size in the options.
    SDL_Rect screen{0, 0, options.width, options.height};
    SDL_GetDisplayBounds(0, &screen);
    const SDL_Rect place = windowPlace(options, screen);
    const auto open = [&](Uint32 kind) {
        return SDL_CreateWindow("Quellaro 2: Marivend", place.x, place.y, place.w, place.h, flags | kind);
    };
    // Asking for OpenGL now saves the renderer from closing this window and opening another.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return window ? window : made(open(0), "cannot open a window");
}

SDL_Renderer* openRenderer(SDL_Window& window, Mode mode) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Offscreen frames wait for no screen, so they are drawn as fast as they are asked for.
    const Uint32 pacing = mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = made(SDL_CreateRenderer(&window, -1, pacing), "cannot draw in the window");
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    logInfo("drawing with {} on {}", info.name, SDL_GetCurrentVideoDriver());
    return renderer;
}

// Without the sprite the window keeps its default icon. The icon is made from the whole page that
// the sprite lies on; the sprite's own rectangle is not consulted.
void setIcon(SDL_Window& window, const Assets& assets) {
    const Sprite* sprite = assets.catalogue.sprite("app_icon");
    if (!sprite) return;
    const PagePicture page(assets.pages.read(sprite->page), assets.catalogue.pages().at(sprite->page).file);
    std::ranges::transform(page.pixels(), page.pixels().begin(), straightened);
    // The surface borrows the page's pixels, so the page has to outlive it. SDL copies the icon,
    // and both may go when this returns.
    const SurfaceHandle icon(SDL_CreateRGBSurfaceWithFormatFrom(page.pixels().data(), page.width(), page.height(), 32,
                                                                page.width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(&window, icon.get());
}

// Rounds the edges rather than the size, so rectangles that share an edge still meet. From 10.4 to
// 20.6 gives 10 to 21, a width of 11, where rounding the width of 10.2 would give 10.
SDL_Rect wholePixels(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.min);
    const glm::ivec2 max = glm::round(rect.max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// It needs straight alpha, and leaves seams between slices whose corners are not on whole pixels.
Vertex forSoftwareRenderer(const Vertex& vertex) {
    const SDL_Color color = straightened({vertex.r, vertex.g, vertex.b, vertex.a});
    return {std::round(vertex.x), std::round(vertex.y), color.r, color.g, color.b, color.a, vertex.u, vertex.v};
}

}  // namespace

// Takes the smaller of the two scales, so the whole canvas fits, and centres it. A canvas of 100
// by 50 in 300 by 300 pixels would be scaled by 3 to 300 by 150, with its corner at (0, 75). An
// odd pixel left over goes to the right or the bottom.
Rect canvasViewport(glm::ivec2 pixels) {
    const Vec2 picture = pixels;
    const Vec2 size = glm::round(canvasSize * std::min(picture.x / canvasSize.x, picture.y / canvasSize.y));
    const Vec2 corner = glm::floor((picture - size) / 2.f);
    return {corner, corner + size};
}

// Window points become pixels first, as a high-density screen has more pixels than points. The
// result has its origin in the middle of the canvas and y pointing up, hence the -1. In a window
// of 800 by 600 points and 1600 by 1200 pixels, (400, 300) becomes pixel (800, 600) and so (0, 0).
// A point beside the canvas gives a position beyond its edge; it is not clamped.
Vec2 canvasPoint(Vec2 point, glm::ivec2 windowSize, glm::ivec2 pixels) {
    const Vec2 pixel = point * Vec2(pixels) / Vec2(windowSize);
    const Rect canvas = canvasViewport(pixels);
    return (pixel - canvas.center()) / canvas.size() * canvasSize * Vec2(1, -1);
}

SDL_Rect windowPlace(const DisplayOptions& options, const SDL_Rect& screen) {
    if (options.mode == Mode::fullscreen) return screen;
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
}

Window::Window(const DisplayOptions& options)
    : video(startVideo(options.mode)),
      frame(openWindow(video, options)),
      renderer(openRenderer(*frame, options.mode)) {}

// The parameter is empty once it has been moved from, so the renderer is taken from the member.
Display::Display(std::unique_ptr<Window> window, Assets& assets)
    : font_(assets.font),
      window_(std::move(window)),
      renderer_(window_->renderer.get()),
      textures_(*renderer_, assets) {
    setIcon(*window_->frame, assets);
}

void Display::draw(Engine& engine) {
    // Trimming may drop every glyph page, so it comes before the engine fills the list: batches
    // made earlier would refer to pages that are gone.
    font_.trim();
    engine.draw(list_, viewport());
    // Making a picture may switch the render target, so all of them are made before the first is drawn.
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const Batch& batch : list_.batches()) textures_.get(batch.texture);

    // Whatever no batch covers stays black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Batch& batch : list_.batches()) submit(batch);
}

void Display::submit(const Batch& batch) {
    const SDL_Rect clip = wholePixels(batch.clip);
    // A clip can round to nothing: from 10.1 to 10.4 becomes 10 to 10, a width of 0.
    if (batch.indices.empty() || SDL_RectEmpty(&clip)) return;
    if (!textures_.premultiplied()) {
        plainVertices_.resize(batch.vertices.size());
        std::ranges::transform(batch.vertices, plainVertices_.begin(), forSoftwareRenderer);
    }
    // Taken only after the resize above, which may move the storage. SDL reads position, colour
    // and texture coordinates from the same array, each starting at its own field and stepping by
    // a whole Vertex.
    const Vertex& first = textures_.premultiplied() ? batch.vertices.front() : plainVertices_.front();
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderGeometryRaw(renderer_, textures_.get(batch.texture), &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof(Vertex), &first.u, sizeof(Vertex),
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
}

void Display::present() {
    // With no screen to show them the driver puts frames off for ever, and keeps every texture they use.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) finishDrawing(*renderer_);
    SDL_RenderPresent(renderer_);
}

// Call it after draw and before present, since SDL does not promise what the back buffer holds
// once it has been presented.
void Display::savePicture(const std::string& file) {
    const glm::ivec2 size = pixelSize();
    const std::string failure = "cannot write " + file;
    constexpr int channels = 3;
    // Rows follow each other without padding, and both the reading and the PNG writer are told so:
    // 1366 pixels take 4098 bytes.
    const int rowBytes = size.x * channels;
    std::vector<unsigned char> pixels(std::size_t(rowBytes) * size.y);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), rowBytes) != 0) {
        throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    if (stbi_write_png(file.c_str(), size.x, size.y, channels, pixels.data(), rowBytes) == 0) {
        throw std::runtime_error(failure);
    }
}

// At least 1 by 1, even when SDL cannot tell the size or reports 0.
glm::ivec2 Display::pixelSize() const {
    glm::ivec2 size{1, 1};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Display::viewport() const {
    return canvasViewport(pixelSize());
}

Vec2 Display::toCanvas(int x, int y) const {
    glm::ivec2 points{1, 1};
    SDL_GetWindowSize(window_->frame.get(), &points.x, &points.y);
    // The window's size is a divisor in canvasPoint, so it must not be 0.
    return canvasPoint({x, y}, glm::max(points, 1), pixelSize());
}

// SDL gives a rate of 0 when it is unknown, and the mode stays zeroed if the query fails; both
// count as 60 Hz, about 16.7 ms a frame.
std::chrono::duration<double> Display::refreshPeriod() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_->frame.get()), &mode);
    return std::chrono::duration<double>(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate));
}

}  // namespace platform
