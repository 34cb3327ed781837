#pragma once

#include <string>

namespace platform {

/// The platform the game believes it runs on.
enum class System { android, iphone, other };

/// What the test adverts do when they are asked for.
enum class AdvertBehaviour { play, failToLoad, failWhileShown };

/// Everything that differs between one installation and another. marivend.example.toml describes each value.
struct Settings {
    struct App {
        System system = System::android;

        bool operator==(const App&) const = default;
    } app;

    struct Web {
        std::string uploadUrl;
        std::string downloadUrl;
        std::string giftCodeUrl;

        bool operator==(const Web&) const = default;
    } web;

    struct Links {
        std::string review;
        std::string storePage;
        std::string shareImage;
        std::string socialPage;

        bool operator==(const Links&) const = default;
    } links;

    struct Adverts {
        std::string rewardPlacement = "reward";
        std::string fullScreenPlacement = "full-screen";
        AdvertBehaviour behaviour = AdvertBehaviour::play;

        bool operator==(const Adverts&) const = default;
    } adverts;

    struct Analytics {
        std::string appKey = "00000000000000000000000000000000";
        std::string channel = "desktop";

        bool operator==(const Analytics&) const = default;
    } analytics;

    bool operator==(const Settings&) const = default;
};

/// Reads a TOML settings file. Throws std::runtime_error with one line that names the file and what is wrong.
Settings loadSettings(const std::string& file);

}  // namespace platform
