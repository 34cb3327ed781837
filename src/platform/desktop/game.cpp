/*
 * Builds one run of the game from its setup and passes the desktop's events on to it. The
 * constructor opens the stored settings, then the services, then the engine, and ends with the
 * first scene loaded and a frame of zero length. The engine is given pollServices() as a hook,
 * through which the host, adverts, web requests and overlay move along.
 */
#include "platform/desktop/game.hpp"

#include "engine/log.hpp"
#include "platform/stand_ins/journal.hpp"
#include "platform/stand_ins/sheet.hpp"

namespace platform {

// Members are built in the order of their declaration in the class: stored_ must come before app_,
// whose device id is read from it, and overlay_ before host_ and adverts_.
Game::Game(const GameSetup& setup)
    : browse_(setup.browse),
      warnAtExit_(setup.warnAtExit),
      journal_(setup.journal),
      stored_(setup.installation.storedSettingsFile()),
      app_(describe(setup.installation, stored_)),
      host_(overlay_, setup.journal),
      adverts_(overlay_, setup.journal),
      analytics_(setup.installation.analyticsFile(), setup.clock),
      services_({setup.installation.settings, app_, setup.clock, *this, stored_, host_, adverts_, analytics_, http_}),
      engine_(setup.devices) {
    logInfo("Quellaro 2: Marivend {} starts", app_.version);
    engine_.pollServices = [this] { pollServices(); };
    setup.registerScenes(engine_);
    engine_.loadScene(setup.firstScene);
    engine_.frame(0);
}

void Game::pollServices() {
    engine_.guarded(engine_.overlay(), [this] { host_.poll(); });
    engine_.guarded(engine_.overlay(), [this] { adverts_.poll(); });
    http_.poll();
    overlay_.poll();
}

void Game::setPaused(bool paused) {
    engine_.setApplicationPaused(paused);
    stored_.save();
}

void Game::setFocused(bool focused) {
    engine_.setApplicationFocused(focused);
    if (!focused) stored_.save();
}

void Game::warnAtExit(const std::string& title, const std::string& text) {
    logError("{}: {}", title, text);
    if (journal_) journal_->exitWarnings.push_back(text);
    if (warnAtExit_) warnAtExit_(title, text);
}

void Game::stop(const std::string& reason) {
    // The first reason stands; a later call still asks to quit but does not change it.
    if (stopReason_.empty()) stopReason_ = reason;
    quit();
}

void Game::openLink(const std::string& url) {
    if (url.empty()) {
        host_.showToast(inDeviceLanguage("No link is set for this.", "尚未设置此链接。"));
    } else if (!browse_(url)) {
        host_.showToast(inDeviceLanguage("The browser could not be opened.", "无法打开浏览器。"));
    }
}

}  // namespace platform
