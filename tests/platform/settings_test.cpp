/*
 * Loads small TOML files and checks the resulting Settings, or the message of the exception that a
 * mistake causes.
 */
#include "platform/settings.hpp"

#include <gmock/gmock.h>

#include "playtest/driver/temp_folder.hpp"

using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AFileChangesOnlyWhatItNames) {
    const TempFolder folder;
    // The keys are dotted and stand under no section header, so this also covers that way of
    // writing a section.
    const Settings settings = loadSettings(folder.write("a.toml", R"(
        app.platform = "IOS"
        web.download_url = "https://example.org/down"
        adverts.behaviour = "fail_while_shown")"));

    EXPECT_EQ(settings.app.system, System::iphone);
    EXPECT_EQ(settings.web.downloadUrl, "https://example.org/down");
    EXPECT_EQ(settings.web.uploadUrl, "");
    EXPECT_EQ(settings.adverts.behaviour, AdvertBehaviour::failWhileShown);
}

TEST(Settings, TheExampleShowsTheDefaults) {
    // The whole struct is compared, so changing a default means changing the example file with it.
    EXPECT_TRUE(loadSettings(MARIVEND_SOURCE_DIR "/marivend.example.toml") == Settings{});
}

TEST(Settings, AMistakeIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[web]\nupload_url = ", "a.toml:2: "},
        {"[web]\n\nuplod_url = \"\"", "a.toml:3: web.uplod_url is not a setting"},
        {"[web]\nupload_url = 3", "a.toml:2: web.upload_url must be a text"},
        {"[links]\nreview = \"file:///etc/passwd\"", "links.review must be empty or start with http"},
        {"[app]\nplatform = \"android\"", "app.platform must be one of Android, IOS, windows"},
        {"platform = \"IOS\"", "a.toml:1: platform is outside any [section]"},
    };
    const TempFolder folder;
    for (const auto& [content, message] : cases) {
        const std::string file = folder.write("a.toml", content);
        EXPECT_THAT([&] { loadSettings(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}
