#pragma once

#include <string>

#include "platform/adverts.hpp"
#include "platform/analytics.hpp"
#include "platform/date_time.hpp"
#include "platform/host.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "platform/stored_settings.hpp"

namespace platform {

enum class DeviceLanguage { english, chinese };

/// Facts about the installation that do not change while it runs.
struct AppInfo {
    System system = System::android;
    DeviceLanguage language = DeviceLanguage::english;
    std::string version;
    std::string bundleId = "com.quellaro.marivend";
    std::string dataFolder;  ///< Exists, and has no slash at its end.
    std::string deviceId;
};

/// The local calendar.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

/// What the game may ask of the operating system.
class Shell {
public:
    virtual ~Shell() = default;
    /// An empty link tells the player that none is set.
    virtual void openLink(const std::string& url) = 0;
    /// Ends the application in order once this frame is over.
    virtual void quit() = 0;
    /// Ends it the same way, and then tells the player in one line why it could not go on.
    virtual void stop(const std::string& reason) = 0;
    /// Tells the player of a failure as the application ends, when nothing can be shown in it any more.
    virtual void warnAtExit(const std::string& title, const std::string& text) = 0;
};

/// Everything outside the game, as the game sees it. A build for another device supplies its own of each.
struct Services {
    const Settings& settings;
    const AppInfo& app;
    Clock& clock;
    Shell& shell;
    StoredSettings& stored;
    Host& host;
    Adverts& adverts;
    Analytics& analytics;
    Http& http;
};

/// Makes a set of services the one that services() gives, for as long as this object lives. Scopes nest.
class ServicesScope {
public:
    explicit ServicesScope(const Services& provided);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services services_;
    const Services* outer_;
};

/// The services of the running game. Throws std::logic_error when none runs.
const Services& services();

/// The local date and time.
inline DateTime now() {
    return services().clock.now();
}

}  // namespace platform
