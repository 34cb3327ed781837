/*
 * Runs the game in a window from launch to exit. playInWindow calls play, and shows a refusal to
 * start in a box before passing it on. play loads the sound library and the assets on other
 * threads while it opens the window, then gathers the results, builds the game and hands it to
 * WindowLoop. The loop turns SDL's events into the engine's input, draws frames at the display's
 * pace and stops drawing while the window is minimised.
 */
#include "platform/sdl/window_loop.hpp"

#include <algorithm>
#include <cctype>
#include <future>
#include <random>
#include <thread>

#include "engine/log.hpp"
#include "platform/desktop/bounded_log.hpp"
#include "platform/desktop/folder_lock.hpp"
#include "platform/desktop/game.hpp"
#include "platform/desktop/heap.hpp"
#include "platform/desktop/stop_signals.hpp"
#include "platform/desktop/system_clock.hpp"
#include "platform/sdl/display.hpp"
#include "platform/sdl/libmixer.hpp"
#include "platform/sdl/speakers.hpp"

namespace platform {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

std::optional<Key> keyFor(const SDL_KeyboardEvent& press) {
    // Checked before repeats are dropped, so a held backspace keeps coming while the other keys
    // count once per press.
    if (press.keysym.sym == SDLK_BACKSPACE) return Key::Backspace;
    if (press.repeat) return std::nullopt;
    switch (press.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}

// SDL reports the first finger on a touch screen as the left mouse button.
std::optional<InputEvent> inputFor(const SDL_Event& event, const Display& display) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                              display.toCanvas(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION: return InputEvent{Kind::Move, display.toCanvas(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::Wheel,
                              display.toCanvas(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
            if (const auto key = keyFor(event.key)) return InputEvent{.kind = Kind::KeyDown, .key = *key};
            return std::nullopt;
        // SDL reports typed characters apart from key presses, so one press can give both a
        // KeyDown and a Text.
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

/// Feeds the game the window's events and shows its frames at the display's pace.
class WindowLoop {
public:
    WindowLoop(Game& game, Display& display, Speakers& speakers, StartingHeap& heap)
        : game_(game), display_(display), speakers_(speakers), heap_(heap) {}

    void run() {
        constexpr int napMs = 200;
        while (!game_.quitRequested() && !stopSignalled()) {
            // With a null event the wait leaves what came in the queue, for the poll below. The
            // timeout lets the loop look for a stop signal about every 200 ms even if no event
            // comes.
            if (minimised_) SDL_WaitEventTimeout(nullptr, napMs);
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (!minimised_) showFrame();
        }
    }

private:
    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) game_.quit();
        if (event.type == SDL_WINDOWEVENT) follow(event.window);
        if (auto input = inputFor(event, display_)) game_.engine().post(std::move(*input));
    }

    void follow(const SDL_WindowEvent& change) {
        switch (change.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
            // A window with focus counts as shown, even if no event about restoring it arrived.
            case SDL_WINDOWEVENT_FOCUS_GAINED: game_.setFocused(true); return setMinimised(false);
            case SDL_WINDOWEVENT_FOCUS_LOST: return game_.setFocused(false);
            default: return;
        }
    }

    void setMinimised(bool minimised) {
        // Several events can tell of the same change, such as shown and then restored; the game
        // and the speakers hear of it once.
        if (minimised == minimised_) return;
        minimised_ = minimised;
        game_.setPaused(minimised);
        speakers_.setPaused(minimised);
    }

    void showFrame() {
        const auto start = Stopwatch::now();
        // Taken before the frame, which may open the first scene.
        const Ref<Node> sceneBefore = game_.engine().scene().root;
        // Time is measured from start to start, so drawing and sleeping count as well.
        game_.engine().frame(std::chrono::duration<float>(start - std::exchange(lastStart_, start)).count());
        // A scene that has only just opened would flash its unfilled labels before its components start.
        if (!sceneBefore) game_.engine().frame(0);
        display_.draw(game_.engine());
        display_.present();
        if (!std::exchange(hasShown_, true)) {
            logInfo("the first picture is up");
            heap_.settle();
        }
        // Presenting waits for the display where the driver can; a frame that came back early did not.
        const auto period = display_.refreshPeriod();
        // At 60 Hz the period is 16.7 ms: a frame done in 5 ms sleeps until 16.7 ms after its
        // start, while one that took 14 ms, over 80% of the period, goes straight on.
        if (Stopwatch::now() - start < period * 0.8) std::this_thread::sleep_until(start + period);
    }

    Game& game_;
    Display& display_;
    Speakers& speakers_;
    StartingHeap& heap_;
    Stopwatch::time_point lastStart_ = Stopwatch::now();
    bool minimised_ = false;
    bool hasShown_ = false;
};

/// A text of several lines, as one line of standard error.
std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Developers may open another scene first, such as "showcase", to look at it in a real window.
std::string firstScene() {
    const char* chosen = SDL_getenv("MARIVEND_SCENE");
    // An empty variable counts as unset.
    return chosen && *chosen ? chosen : "Start";
}

// The order of the locals matters: they are destroyed in reverse, also when a step throws, so
// whatever a task or a later object refers to is declared before it.
void play(const LaunchOptions& options, const std::function<void(Engine&)>& registerScenes,
          const std::vector<std::string>& firstAtlases, const std::function<void(const Catalogue&)>& readAhead) {
    StartingHeap heap;
    catchStopSignals();
    // The future is kept, since dropping it would wait for the loading right here. Speakers asks
    // for the same static object and waits there if it is not ready.
    auto soundLibrary = std::async(std::launch::async, [] { libmixer(); });
    const Installation installation = findInstallation(options);
    const FolderLock lock(installation.dataFolder, installation.language);
    const LogScope log(installation.logFile(), false);
    const std::string assetFolder = findAssetFolder();
    // Filled by the task below. If opening the window throws, firstPages is destroyed first and
    // waits for its task, so assets and readingAhead are still there for it.
    std::optional<Assets> assets;
    std::future<void> readingAhead;
    auto firstPages = std::async(std::launch::async, [&] {
        const Assets& loaded = assets.emplace(assetFolder);
        if (readAhead) readingAhead = std::async(std::launch::async, readAhead, std::cref(loaded.catalogue));
        return startDecoding(loaded, firstAtlases);
    });
    using enum DisplayOptions::Mode;
    auto opened = std::make_unique<Window>(DisplayOptions{options.fullscreen ? fullscreen : window});
    // Until this returns, assets and readingAhead must not be touched here, as the other thread
    // sets both. An error in loading is thrown again.
    EarlyPages pages = firstPages.get();
    // Not valid when no readAhead was given. Otherwise this waits for it and rethrows its error.
    if (readingAhead.valid()) readingAhead.get();
    Display display(std::move(opened), *assets);
    display.textures().takeOver(std::move(pages));
    Speakers speakers;
    SystemClock clock;
    std::string stopReason, lastWarning;
    {
        // The window is still there as the game ends, so a warning can be shown in a box over it.
        const auto warn = [&](const std::string& title, const std::string& text) {
            // Kept whether or not the box appears, so that play can throw it after the game has
            // gone. A second warning replaces the first.
            lastWarning = text;
            if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
                logWarning("The warning could not be shown in a box: {}", SDL_GetError());
        };
        // Lives in this block so that it is destroyed before lastWarning is read below, yet while
        // the window and the speakers still exist.
        Game game(
            {.installation = installation,
             .clock = clock,
             .devices = {&assets->catalogue, &assets->font, &speakers, &display.textures(), std::random_device{}()},
             .registerScenes = registerScenes,
             .browse = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
             .firstScene = firstScene(),
             .warnAtExit = warn});
        WindowLoop(game, display, speakers, heap).run();
        // Copied out because the game ends with this block.
        stopReason = game.stopReason();
    }
    // A refusal goes before a warning if there are both.
    if (!stopReason.empty()) throw StartRefused(stopReason);
    if (!lastWarning.empty()) throw std::runtime_error(oneLine(lastWarning));
}

}  // namespace

void playInWindow(const LaunchOptions& options, const std::function<void(Engine&)>& registerScenes,
                  const std::vector<std::string>& firstAtlases,
                  const std::function<void(const Catalogue&)>& readAhead) {
    try {
        play(options, registerScenes, firstAtlases, readAhead);
    } catch (const StartRefused& refusal) {
        // A player who started the game from a menu has no terminal to read the line in. With no display this fails.
        std::string sentence = refusal.what();
        if (!sentence.ends_with("。")) {  // A sentence in Chinese is whole as it is.
            // The cast is needed because toupper is undefined for negative values, which bytes
            // above 127 are where char is signed. "the folder is busy" becomes "The folder is
            // busy."
            sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
            sentence += '.';
        }
        // play has been left by now, so its window is gone and the box has no parent. The result
        // is ignored, as the exception goes on to the caller either way.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quellaro 2: Marivend", sentence.c_str(), nullptr);
        throw;
    }
}

}  // namespace platform
