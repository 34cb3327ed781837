/*
 * Turns a TOML file into a Settings value and stops at the first thing it does not accept.
 * loadSettings builds a table from dotted names to readers, each of which writes straight into one
 * field of the Settings being filled, then walks the sections and hands the values to apply.
 * Readers and apply report a bad value by std::invalid_argument without a place; loadSettings adds
 * the file and line and throws std::runtime_error. What the file leaves out keeps its default.
 */
#include "platform/settings.hpp"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

namespace platform {
namespace {

/// Takes a setting's text, or throws std::invalid_argument saying what it should have been.
using Reader = std::function<void(const std::string&)>;

// The reader keeps a reference to its target, so the Settings must stay in place for as long as
// its readers are used.
Reader text(std::string& target) {
    return [&target](const std::string& value) { target = value; };
}

Reader address(std::string& target) {
    return [&target](const std::string& value) {
        if (!value.empty() && !value.starts_with("http://") && !value.starts_with("https://")) {
            throw std::invalid_argument("must be empty or start with http:// or https://");
        }
        target = value;
    };
}

// The match is exact, and a std::map iterates in key order, so the message lists the choices
// sorted: "ios" for app.platform is refused with "must be one of Android, IOS, windows".
template <class Choice>
Reader oneOf(Choice& target, std::map<std::string, Choice> choices) {
    return [&target, choices](const std::string& value) {
        if (!choices.contains(value)) {
            std::vector<std::string> names;
            for (const auto& choice : choices) names.push_back(choice.first);
            throw std::invalid_argument(fmt::format("must be one of {}", fmt::join(names, ", ")));
        }
        target = choices.at(value);
    };
}

std::map<std::string, Reader> readersFor(Settings& settings) {
    return {
        {"app.platform", oneOf(settings.app.system,
                               {{"Android", System::android}, {"IOS", System::iphone}, {"windows", System::other}})},
        {"web.upload_url", address(settings.web.uploadUrl)},
        {"web.download_url", address(settings.web.downloadUrl)},
        {"web.gift_code_url", address(settings.web.giftCodeUrl)},
        {"links.review", address(settings.links.review)},
        {"links.store_page", address(settings.links.storePage)},
        {"links.share_image", address(settings.links.shareImage)},
        {"links.social_page", address(settings.links.socialPage)},
        {"adverts.reward_placement", text(settings.adverts.rewardPlacement)},
        {"adverts.full_screen_placement", text(settings.adverts.fullScreenPlacement)},
        {"adverts.behaviour",
         oneOf(settings.adverts.behaviour, {{"play", AdvertBehaviour::play},
                                            {"fail_to_load", AdvertBehaviour::failToLoad},
                                            {"fail_while_shown", AdvertBehaviour::failWhileShown}})},
        {"analytics.app_key", text(settings.analytics.appKey)},
        {"analytics.channel", text(settings.analytics.channel)},
    };
}

[[noreturn]] void reject(const std::string& file, const toml::source_region& place, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, place.begin.line, problem));
}

toml::table parse(const std::string& file) {
    // Taking an error_code keeps is_regular_file from throwing, so a path that cannot be examined
    // gives the same message as a missing one or a folder.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) throw std::runtime_error(file + ": no such settings file");
    try {
        return toml::parse_file(file);
    } catch (const toml::parse_error& error) {
        reject(file, error.source(), error.description());
    }
}

void apply(const std::map<std::string, Reader>& readers, const std::string& name, const toml::node& value) {
    // The name is checked before the type, so a misspelt key is reported as unknown whatever its
    // value is.
    if (!readers.contains(name)) throw std::invalid_argument("is not a setting");
    if (!value.is_string()) throw std::invalid_argument("must be a text in quotes");
    readers.at(name)(value.as_string()->get());
}

}  // namespace

Settings loadSettings(const std::string& file) {
    Settings settings;
    const auto readers = readersFor(settings);
    // root is declared in the loop header because section and values refer into it.
    for (const toml::table root = parse(file); const auto& [section, values] : root) {
        if (!values.is_table())
            reject(file, values.source(), fmt::format("{} is outside any [section]", section.str()));
        for (const auto& [key, value] : *values.as_table()) {
            // The key review under [links] becomes links.review, the form the readers are stored
            // under.
            const std::string name = fmt::format("{}.{}", section.str(), key.str());
            try {
                apply(readers, name, value);
            } catch (const std::invalid_argument& problem) {
                reject(file, value.source(), fmt::format("{} {}", name, problem.what()));
            }
        }
    }
    return settings;
}

}  // namespace platform
