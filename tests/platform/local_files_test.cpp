/*
 * Puts the desktop build's files through round trips and failures: stored settings, the lock on
 * the data folder and the analytics log. Each test works in a folder of its own and judges the
 * outcome by what is on disk afterwards or by the refusal that is thrown. The tests that need a
 * whole game go through Driver, while the others use the storage classes directly.
 */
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
        // No save() is called, so the values have to be on disk by the time this scope destroys
        // the store.
        FileStoredSettings first(folder.file("stored.json"));
        first.setInt("count", -7);
        first.setText("name", "厨师 \"A\"\n");
    }
    const FileStoredSettings second(folder.file("stored.json"));

    EXPECT_EQ(second.getInt("count"), -7);
    EXPECT_EQ(second.getText("name"), "厨师 \"A\"\n");
    // "name" holds a text, so asking for it as a number gives the caller's default.
    EXPECT_EQ(second.getInt("name", 5), 5);
    EXPECT_FALSE(second.has("other"));
}

TEST(StoredSettings, ADamagedFileCountsAsEmptyIsKeptBesideAndIsReplacedOnSave) {
    const TempFolder folder;
    // This text is well-formed JSON; only its size, 1,048,576 spaces plus 24 other bytes, makes it
    // count as damaged.
    const std::string tooLong = "{\"count\": 3, \"rest\": \"" + std::string(1 << 20, ' ') + "\"}";
    for (const std::string& damaged : {std::string("{\"count\": 3"), tooLong}) {
        // Without this, the copy from the first round could pass for one made in the second.
        std::filesystem::remove(folder.file("stored.json.damaged"));
        FileStoredSettings stored(folder.write("stored.json", damaged));
        EXPECT_FALSE(stored.has("count"));
        EXPECT_EQ(folder.read("stored.json.damaged"), damaged);

        stored.setInt("count", 4);
        stored.save();
        // The first store is still alive here, so this sees what save() wrote and owes nothing to
        // its destructor.
        EXPECT_EQ(FileStoredSettings(folder.file("stored.json")).getInt("count"), 4);
    }
}

TEST(StoredSettings, AFolderInTheirPlaceStopsTheStartAndIsLeftAsItIs) {
    Driver game;
    const std::string file = game.installation().storedSettingsFile();
    // The inner folder keeps the outer one from being empty, so neither a plain remove nor a
    // rename over it can succeed.
    std::filesystem::create_directories(file + "/inside");
    EXPECT_THAT([&] { game.launch(); },
                testing::ThrowsMessage<StartRefused>(HasSubstr("cannot read " + file + ": Is a directory")));
    EXPECT_TRUE(std::filesystem::is_directory(file + "/inside"));
    // No save exists yet, which shows that the refusal came before the game wrote one.
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder() + "/0/gameDate.assets"));
}

TEST(StoredSettings, AWriteThatFailsLeavesNoDraft) {
    const TempFolder folder;
    FileStoredSettings stored(folder.file("stored.json"));
    // Made only after the store was opened, so that loading succeeds and just the write fails.
    std::filesystem::create_directories(folder.file("stored.json/inside"));
    stored.setInt("count", 4);
    stored.save();
    EXPECT_FALSE(std::filesystem::exists(folder.file("stored.json.new")));
}

TEST(FolderLock, KeepsASecondCopyOffTheDataFolderUntilTheFirstHasGone) {
    const TempFolder folder;
    DriverOptions options;
    options.launch.dataFolder = folder.path();
    const auto files = [&] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
            // Folders are listed with empty contents, so a refused copy that made even an empty
            // folder would show up in the comparison.
            contents[entry.path()] =
                entry.is_regular_file() ? folder.read(entry.path().lexically_relative(folder.path())) : "";
        }
        return contents;
    };

    auto first = std::make_unique<Driver>(options);
    first->launch();
    first->wait(1);
    // Nothing that can be deleted from the folder while the game runs takes the lock along.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.is_regular_file() && entry.path().filename().string().find(".lock") != std::string::npos) {
            std::filesystem::remove(entry.path());
        }
    }
    const auto before = files();
    EXPECT_THAT(
        [&] { Driver second(options); },
        testing::ThrowsMessage<StartRefused>(HasSubstr("already running with the data folder " + folder.path())));
    options.launch.language = DeviceLanguage::chinese;
    EXPECT_THAT([&] { Driver second(options); },
                testing::ThrowsMessage<StartRefused>("数据文件夹 " + folder.path() + " 正被另一个运行中的游戏使用。"));
    EXPECT_EQ(files(), before);

    // The first game must be destroyed before the next line, since the lock lasts as long as it
    // does.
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
    // Each event takes more than 50 bytes, so 500 of them far exceed the bound. The braces in the
    // name must come out unchanged.
    for (int i = 0; i < 500; ++i) analytics.custom("关卡{}" + std::to_string(i), {{"IntValue", 1}});

    std::size_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
    // The total covers the whole folder and allows twice the bound, 4000 bytes, which leaves room
    // for a second file.
    EXPECT_LE(total, 2 * bound);
    EXPECT_THAT(folder.read("events.jsonl"),
                HasSubstr(R"("type":"custom","name":"关卡{}499","details":{"IntValue":1}})"));
}

TEST(FileAnalytics, NeverWritesTheKeyAndSurvivesBrokenText) {
    const TempFolder folder;
    const SystemClock clock;
    FileAnalytics analytics(folder.file("events.jsonl"), clock);
    analytics.start("SECRET", "desktop");
    // The byte 0xff cannot occur in valid UTF-8, yet the readable part of the name must still be
    // logged.
    analytics.custom("reply\xff", {});

    EXPECT_THAT(folder.read("events.jsonl"), AllOf(HasSubstr("desktop"), HasSubstr("reply"), Not(HasSubstr("SECRET"))));
}
