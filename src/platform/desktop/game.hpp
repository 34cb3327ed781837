#pragma once

#include "engine/engine.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/file_stored_settings.hpp"
#include "platform/desktop/installation.hpp"
#include "platform/stand_ins/desktop_host.hpp"
#include "platform/stand_ins/file_analytics.hpp"
#include "platform/stand_ins/test_adverts.hpp"

namespace platform {

/// What differs between the game in a window and the game under the driver. Everything must outlive the game.
struct GameSetup {
    const Installation& installation;
    Clock& clock;
    EngineSetup devices;
    std::function<void(Engine&)> registerScenes;
    /// Opens a link, and says whether it could.
    std::function<bool(const std::string&)> browse;
    std::string firstScene = "Start";
    Journal* journal = nullptr;
    /// Tells the player of a failure at the end of the run, such as a last save that could not be written.
    std::function<void(const std::string& title, const std::string& text)> warnAtExit;
};

/// One run of the game on the desktop: the services, the engine and the first scene. Destroying it ends the run in
/// order, the engine first, so that the profile is saved while the services still answer.
class Game : public Shell {
public:
    explicit Game(const GameSetup& setup);

    Engine& engine() { return engine_; }
    CurlHttp& http() { return http_; }
    DesktopHost& host() { return host_; }
    /// As when the window is minimised or hidden, or shown again.
    void setPaused(bool paused);
    /// As when the window loses the player's attention, or gains it.
    void setFocused(bool focused);
    bool quitRequested() const { return quitRequested_; }
    /// Why the game stopped itself; empty unless it did.
    const std::string& stopReason() const { return stopReason_; }

    void openLink(const std::string& url) override;
    void quit() override { quitRequested_ = true; }
    void stop(const std::string& reason) override;
    void warnAtExit(const std::string& title, const std::string& text) override;

private:
    void pollServices();

    std::function<bool(const std::string&)> browse_;
    std::function<void(const std::string&, const std::string&)> warnAtExit_;
    Journal* journal_;
    bool quitRequested_ = false;
    std::string stopReason_;
    FileStoredSettings stored_;
    AppInfo app_;
    Overlay overlay_;
    DesktopHost host_;
    TestAdverts adverts_;
    FileAnalytics analytics_;
    CurlHttp http_;
    ServicesScope services_;
    Engine engine_;
};

}  // namespace platform
