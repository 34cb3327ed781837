#include <gmock/gmock.h>

#include <filesystem>

#include "platform/desktop/file_stored_settings.hpp"
#include "platform/desktop/system_clock.hpp"
#include "platform/stand_ins/file_analytics.hpp"
#include "playtest/driver/driver.hpp"
#include "playtest/driver/temp_folder.hpp"

using namespace platform;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(StoredSettings, OutliveTheRunAndKeepTheirTypes) {
    const TempFolder folder;
    {
        FileStoredSettings first(folder.file("stored.json"));
        first.setInt("count", -7);
        first.setText("name", "厨师 \"A\"\n");
    }
    const FileStoredSettings second(folder.file("stored.json"));

    EXPECT_EQ(second.getInt("count"), -7);
    EXPECT_EQ(second.getText("name"), "厨师 \"A\"\n");
    EXPECT_EQ(second.getInt("name", 5), 5);
    EXPECT_FALSE(second.has("other"));
}

TEST(StoredSettings, ADamagedFileCountsAsEmptyAndIsReplacedOnSave) {
    const TempFolder folder;
    FileStoredSettings stored(folder.write("stored.json", "{\"count\": 3"));
    EXPECT_FALSE(stored.has("count"));

    stored.setInt("count", 4);
    stored.save();
    EXPECT_EQ(FileStoredSettings(folder.file("stored.json")).getInt("count"), 4);
}

TEST(StoredSettings, AFolderInTheirPlaceCountsAsADamagedFileAndTheGameGoesOn) {
    Driver game;
    std::filesystem::create_directories(game.installation().storedSettingsFile() + "/inside");
    game.launch();
    services().stored.setInt("count", 4);
    game.wait(1);
    EXPECT_EQ(services().stored.getInt("count"), 4);
    game.close();
    EXPECT_THAT(game.log(), HasSubstr("stored_settings.json is damaged"));
    EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(FolderLock, KeepsASecondCopyOffTheDataFolderUntilTheFirstHasGone) {
    const TempFolder folder;
    DriverOptions options;
    options.launch.dataFolder = folder.path();
    const auto files = [&] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            contents[entry.path()] =
                entry.is_regular_file() ? folder.read(entry.path().lexically_relative(folder.path())) : "";
        }
        return contents;
    };

    auto first = std::make_unique<Driver>(options);
    first->launch();
    first->wait(1);
    const auto before = files();
    EXPECT_THAT(
        [&] { Driver second(options); },
        testing::ThrowsMessage<StartRefused>(HasSubstr("already running with the data folder " + folder.path())));
    EXPECT_EQ(files(), before);

    first.reset();
    Driver later(options);
    later.launch();
    EXPECT_TRUE(later.running());
}

TEST(FileAnalytics, KeepsTheNewestEventsWithinItsBound) {
    constexpr std::size_t bound = 2000;
    const TempFolder folder;
    const SystemClock clock;
    FileAnalytics analytics(folder.file("events.jsonl"), clock, bound);
    for (int i = 0; i < 500; ++i) analytics.custom("关卡{}" + std::to_string(i), {{"IntValue", 1}});

    std::size_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
    EXPECT_LE(total, 2 * bound);
    EXPECT_THAT(folder.read("events.jsonl"),
                HasSubstr(R"("type":"custom","name":"关卡{}499","details":{"IntValue":1}})"));
}

TEST(FileAnalytics, NeverWritesTheKeyAndSurvivesBrokenText) {
    const TempFolder folder;
    const SystemClock clock;
    FileAnalytics analytics(folder.file("events.jsonl"), clock);
    analytics.start("SECRET", "desktop");
    analytics.custom("reply\xff", {});

    EXPECT_THAT(folder.read("events.jsonl"), AllOf(HasSubstr("desktop"), HasSubstr("reply"), Not(HasSubstr("SECRET"))));
}
