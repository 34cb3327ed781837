// How long scenes take to load and dialogs to open for the first time.
#include <fmt/core.h>

#include "framework/app/app_controller.hpp"
#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "platform/sdl/display.hpp"
#include "playtest/commands/bench/bench.hpp"
#include "playtest/driver/profile_setup.hpp"

namespace {

/// A dialog, and the taps that lead to it. Only the last is measured.
struct Dialog {
    const char* scene;
    std::vector<std::string> taps;
    /// For a dialog that no tap opens.
    const char* name = nullptr;
    void (*open)() = nullptr;
};

const Dialog dialogs[] = {
    {AllMap::DADITU, {"gqPawn/79"}},
    {AllMap::DADITU, {"hud/upgrade"}},
    {AllMap::DADITU, {"hud/upgrade", "deviceTab"}},
    {AllMap::DADITU, {"hud/upgrade", "restaurantTab"}},
    {AllMap::DADITU, {"hud/shop"}},
    {AllMap::DADITU, {"hud/tasks"}},
    {AllMap::DADITU, {"hud/achievements"}},
    {AllMap::DADITU, {"hud/weeklyCard"}},
    {AllMap::DADITU, {"hud/packs"}},
    {AllMap::DADITU, {"hud/wheel"}},
    {AllMap::DADITU, {"hud/online"}},
    {AllMap::DADITU, {"hud/event"}},
    {AllMap::DADITU, {"menu/toggle"}},
    {AllMap::DADITU, {"menu/toggle", "tray/signIn"}},
    {AllMap::DADITU, {"menu/toggle", "tray/giftCode"}},
    {AllMap::DADITU, {"menu/toggle", "tray/settings"}},
    {AllMap::DADITU, {"menu/toggle", "tray/quit"}},
    {AllMap::SHOUSI, {"status/pause"}},
    {AllMap::SHOUSI, {}, "revive", [] { canting::instance->m_cantingView->showFuHuoDj(canting::instance->m_gqLimit); }},
    {AllMap::SHOUSI, {}, "stage lost", [] { canting::instance->isFalied(); }},
    {AllMap::SHOUSI, {}, "stage won", [] { canting::instance->success(); }},
};

/// The most work in one frame, from the opening until the dialog is at rest. What the graphics driver does with the
/// finished draw calls is left out.
double slowestFrame(BenchGame& game, const Dialog& dialog) {
    constexpr int framesToOpen = 48;
    double slowest = 0;
    for (int frame = 0; frame < framesToOpen; ++frame) {
        const Stopwatch watch;
        if (frame > 0) {
            game->step();
        } else if (dialog.open) {
            dialog.open();
        } else {
            game->tap(dialog.taps.back());
        }
        game->display().draw(engine());
        slowest = std::max(slowest, watch.work());
        game->display().present();
    }
    return slowest;
}

/// In a game of its own, so that no other dialog has brought in a glyph, a rig or a sound for it.
double firstOpening(const DriverOptions& options, const Dialog& dialog) {
    BenchGame game(options);
    openScene(*game, dialog.scene);
    for (int second = 0; second < 5; ++second) {
        game.show();
        game->wait(1);
    }
    for (std::size_t i = 0; i + 1 < dialog.taps.size(); ++i) {
        game->tap(dialog.taps[i]);
        game->wait(1);
        game.show();
    }
    return slowestFrame(game, dialog);
}

/// The time on the core and on the clock for the frame that opens the scene and the one that shows it.
std::pair<double, double> arrive(BenchGame& game, const std::string& scene) {
    Stopwatch watch;
    game->untilTrue([&] {
        if (game->scene() != scene) watch = {};
        return game->scene() == scene;
    });
    game.show();
    return {watch.work(), watch.elapsed()};
}

}  // namespace

void benchSceneLoads(const DriverOptions& options) {
    printHeading("Loading a scene for the first time, up to its first picture");
    for (const std::string scene : {AllMap::LOADING, AllMap::DADITU, AllMap::CLOTH, AllMap::BINGJILING,
                                    AllMap::NIUPAIDIAN, AllMap::HAIXAIN, AllMap::SHOUSI}) {
        BenchGame game(options);
        chooseStageFor(scene);
        goToScene(scene == AllMap::LOADING ? AllMap::DADITU : scene);
        auto cost = arrive(game, AllMap::LOADING);
        if (scene != AllMap::LOADING) cost = arrive(game, scene);
        printFigure(scene + ": on the core", cost.first, "ms");
        printFigure(scene + ": on the clock", cost.second, "ms", Aim::atMost, 250);
    }
}

void benchDialogs(const DriverOptions& options) {
    printHeading("The slowest frame when a dialog first opens, in the slower language (time on the core)");
    for (const Dialog& dialog : dialogs) {
        double slowest = 0;
        for (const auto language : {platform::DeviceLanguage::english, platform::DeviceLanguage::chinese}) {
            DriverOptions spoken = options;
            spoken.launch.language = language;
            slowest = std::max(slowest, firstOpening(spoken, dialog));
        }
        printFigure(dialog.name ? dialog.name : dialog.taps.back(), slowest, "ms", Aim::atMost, 8);
    }
}
