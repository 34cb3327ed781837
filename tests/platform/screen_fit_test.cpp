#include <gtest/gtest.h>

#include "platform/sdl/display.hpp"

using namespace platform;
using Mode = DisplayOptions::Mode;

// SDL's rectangle lives in no namespace, so that is where the test's comparison has to be found.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_RectEquals(&a, &b);
}

void PrintTo(const SDL_Rect& rect, std::ostream* out) {
    *out << rect.w << " x " << rect.h << " at " << rect.x << ", " << rect.y;
}

// With no window manager to grow it, a fullscreen window that opened at its windowed size stayed that small in the
// middle of the screen, while SDL drew a screen's worth into it.
TEST(ScreenFit, AFullscreenWindowOpensOverTheWholeScreenItIsOn) {
    const SDL_Rect first{0, 0, 1920, 1080};
    const SDL_Rect second{1920, 0, 2560, 1440};
    EXPECT_EQ(windowPlace({Mode::fullscreen}, first), first);
    EXPECT_EQ(windowPlace({Mode::fullscreen}, second), second);
    const SDL_Rect centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720};
    EXPECT_EQ(windowPlace({Mode::window}, first), centred);
    EXPECT_EQ(windowPlace({Mode::window, 800, 600}, second), (SDL_Rect{centred.x, centred.y, 800, 600}));
}

TEST(ScreenFit, TheCanvasKeepsItsProportionsWithBarsWhereThePictureDiffers) {
    struct Case {
        glm::ivec2 pixels;
        Rect canvas;
    };
    const Case cases[] = {
        {{1920, 1080}, {{0, 0}, {1920, 1080}}},
        {{1024, 1024}, {{0, 224}, {1024, 800}}},
        {{2000, 576}, {{488, 0}, {1512, 576}}},
        {{1500, 1080}, {{0, 118}, {1500, 962}}},
    };
    for (const Case& c : cases) {
        const Rect canvas = canvasViewport(c.pixels);
        EXPECT_EQ(canvas.min, c.canvas.min) << c.pixels.x << " x " << c.pixels.y;
        EXPECT_EQ(canvas.max, c.canvas.max) << c.pixels.x << " x " << c.pixels.y;
    }
}

// Touches come in the window's units, which on a screen of fine pixels are fewer than the picture's.
TEST(ScreenFit, TouchesLandWhereTheCanvasIsDrawn) {
    struct Case {
        glm::ivec2 window;
        glm::ivec2 pixels;
        Vec2 point;
        Vec2 canvas;
    };
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}, {0, 0}, {-512, 288}},   {{1920, 1080}, {1920, 1080}, {1920, 1080}, {512, -288}},
        {{1280, 720}, {2560, 1440}, {640, 360}, {0, 0}},     {{1280, 720}, {2560, 1440}, {960, 180}, {256, 144}},
        {{1024, 1024}, {2048, 2048}, {512, 224}, {0, 288}},  {{1024, 1024}, {2048, 2048}, {1024, 800}, {512, -288}},
        {{1024, 1024}, {2048, 2048}, {0, 100}, {-512, 412}},
    };
    for (const Case& c : cases) {
        const Vec2 canvas = canvasPoint(c.point, c.window, c.pixels);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f)
            << c.point.x << ", " << c.point.y << " in a window of " << c.window.x << " x " << c.window.y << " drawn at "
            << c.pixels.x << " x " << c.pixels.y;
    }
}
