/*
 * Exercises the helpers that stages and menus share: reward videos, calls to the host system,
 * analytics names, sounds, the object pool, and the statistics file with its digest. Tests start
 * in an empty scene, call a helper as the game would, and then read what came out of it from the
 * harness, the scene or the disk. Sounds are taken out of the harness when read, so each check
 * sees only what was played since the last one.
 */
#include <filesystem>
#include <set>

#include "engine/audio_source.hpp"
#include "engine/catalogue.hpp"
#include "framework/debug/file_digest.hpp"
#include "framework/debug/statistics_writer.hpp"
#include "framework/framework_test.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/host_bridge.hpp"
#include "framework/services/object_pool.hpp"
#include "framework/widgets/falling_diamond.hpp"

using platform::AdvertBehaviour;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class Services : public FrameworkTest {
protected:
    void SetUp() override { launchIntoEmptyScene(); }

    audioManager& addSoundPlayer(const char* music = "") {
        audioManager& player = audioManager::addTo(*engine().scene().root, music);
        // One step lets the new player start, and what it has played by then is dropped, so tests
        // see only sounds they cause themselves.
        game.step();
        game.takeSounds();
        return player;
    }
    // Plays the names without a step between them, so they all fall on the same moment of game
    // time. The throttling tests rely on this.
    std::vector<std::string> play(std::initializer_list<const char*> names) {
        for (const char* name : names) playSound(name);
        return game.takeSounds();
    }
    // Counts nodes directly under the root by name, hidden ones included, since the pool keeps its
    // idle diamonds in the scene.
    static int diamondsInScene() {
        return int(std::ranges::count(engine().scene().root->children(), "rmbEft", &Node::name));
    }
};

TEST_F(Services, ARewardVideoPaysOnceAndOnlyWhenWatched) {
    std::string heard;
    // Each request leaves its own mark when it pays, and '!' when no video could be loaded. The
    // expected "!c" means that a failed load runs only the fallback, a video broken off while
    // shown gives a toast but no mark, and a watched one pays.
    const auto request = [&](AdvertBehaviour behaviour, char mark) {
        game.setAdverts(behaviour);
        playRewardVideo({app(), [&heard, mark] { heard += mark; }}, VideoToast::watchFailed,
                        {app(), [&] { heard += '!'; }});
    };
    request(AdvertBehaviour::failToLoad, 'a');
    game.wait(3);
    request(AdvertBehaviour::failWhileShown, 'b');
    game.watchAdvert();
    request(AdvertBehaviour::play, 'c');
    game.watchAdvert();
    // Loads and watches another video without a new request. A reward callback left over from the
    // last request would add a second 'c'.
    adverts().LoadRewardAd();
    game.watchAdvert();
    EXPECT_EQ(heard, "!c");
    EXPECT_THAT(game.toasts(), ElementsAre("watch failed!"));
}

TEST_F(Services, TheHostIsCalledOnAndroidOnly) {
    // Both systems get the same calls, so the single toast and the single purchase show that the
    // first pass had no effect.
    for (const platform::System system : {platform::System::iphone, platform::System::android}) {
        settings().app.system = system;
        game.restart();
        androidMethd::showToast("hello");
        androidMethd::Pauches(3, "sku", "name", 499, 0);
    }
    EXPECT_THAT(game.toasts(), ElementsAre("hello"));
    ASSERT_EQ(game.journal().purchases.size(), 1u);
    EXPECT_EQ(game.journal().purchases[0].sku, "sku");
}

TEST_F(Services, AnalyticsNamesFallBackOutsideTheirTables) {
    analytics().cantingUpgrade(1, 2);
    analytics().cantingUpgrade(5, 2);
    analytics().unlockCloth(11);
    // There are twelve costumes, 0 to 11, so 12 is one past the end. It must still give a name, as
    // must the -1 below.
    analytics().unlockCloth(12);
    analytics().libaoShow(6);
    analytics().libaoShow(-1);
    analytics().libaoShowClick(9);
    EXPECT_THAT(game.analyticsNames(),
                ElementsAre("gq_canting_冰激凌_2", "gq_canting_牛排店_2", "gp_圣诞服", "gp_测试服装",
                            "gp_圣诞礼包_show", "gp_分享弹窗_show", "gp_周卡礼包_show_tapbuy"));
}

TEST_F(Services, EffectsAreThrottledOnGameTime) {
    addSoundPlayer();
    EXPECT_THAT(play({"au_Click", "au_Victory"}), ElementsAre("au_Click"));
    // While the time scale is zero, a whole second of waiting does not end the gap after au_Click.
    // Once time runs again, 0.4 seconds are enough.
    setTimeScale(0);
    game.wait(1);
    EXPECT_THAT(play({"au_Gold"}), IsEmpty());
    setTimeScale(1);
    game.wait(0.4);
    EXPECT_THAT(play({"au_Gold"}), ElementsAre("au_Gold"));
}

TEST_F(Services, ARestaurantPlaysEveryEffectUntilTheStageIsOver) {
    audioManager& player = addSoundPlayer();
    // Switches the gap between effects off, so two at the same moment are both heard.
    player.isNeedDeltaClip = false;
    EXPECT_THAT(play({"au_Click", "au_Gold"}), ElementsAre("au_Click", "au_Gold"));
    // Once the stage is over only au_Victory gets through, and the clicks before and after it are
    // dropped. The sound switch further down silences even that.
    player.isStageOver = [] { return true; };
    EXPECT_THAT(play({"au_Click", "au_Victory", "au_Click"}), ElementsAre("au_Victory"));
    app().isPlayClip = false;
    EXPECT_THAT(play({"au_Victory"}), IsEmpty());
}

TEST_F(Services, MusicFollowsItsSwitch) {
    // The switch must be off before the player is added, because music would start in the step
    // that follows.
    app().isPlayBgMus = false;
    audioManager& player = addSoundPlayer("music_map");
    EXPECT_FALSE(player.m_audio->playing());
    app().isPlayBgMus = true;
    player.playBgMusic();
    EXPECT_THAT(game.takeSounds(), ElementsAre("music_map"));
}

TEST_F(Services, EveryEffectThatTheGamePlaysHasASoundOfItsOwn) {
    // File sizes stand in for contents: a copied file has the size of its source and would leave
    // fewer than 21 entries in the set. A new effect therefore needs a size that no other has.
    std::set<std::uintmax_t> sizes;
    for (const char* name :
         {"au_Click",   "au_Combo3",  "au_Combo4",   "au_Combo5",       "au_Discard", "au_dress",   "au_Food",
          "au_FoodBad", "au_FoodGet", "au_FoodOver", "au_Gold",         "au_Gold2",   "au_Good",    "au_Lose",
          "au_New",     "au_Order",   "au_RedWine",  "au_RedWineQuick", "au_SpinWin", "au_Upgrade", "au_Victory"}) {
        const std::string file = catalogue().soundFile("audio/" + std::string(name));
        // Stops the test at a missing file, since file_size would throw on it.
        ASSERT_TRUE(std::filesystem::exists(file)) << name;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
        sizes.insert(std::filesystem::file_size(file));
    }
    EXPECT_EQ(sizes.size(), 21u) << "no effect is a copy of another";
}

TEST_F(Services, DiamondsFallBackIntoThePoolWhichRefillsInANewScene) {
    GameobjectPool& pool = GameobjectPool::getIntance();
    EXPECT_EQ(pool.getObject("rmbEft"), nullptr);
    pool.addPools("rmbEft", 3);
    // The three diamonds made above go away with their scene, so the pool has to fill again. The
    // second request for one adds nothing, as one is already there.
    game.open("map");
    pool.addPools("rmbEft", 1);
    pool.addPools("rmbEft", 1);
    EXPECT_EQ(diamondsInScene(), 1);

    // Places the catcher below the diamond's start at 200. Touching it hides the diamond and gives
    // it back to the pool.
    engine().scene().canvas->addChild("bottom").setSize({2000, 50}).setY(-350).add<RmbEftBottom>();
    Node& diamond = pool.getObject("rmbEft")->setY(200).show();
    game.untilTrue([&] { return !diamond.active(); });
    EXPECT_EQ(pool.getObject("rmbEft"), &diamond);
    // The only pooled diamond was handed out again just above, so this call has to make another,
    // still hidden, which brings the scene to two.
    EXPECT_FALSE(pool.getObject("rmbEft")->active());
    EXPECT_EQ(diamondsInScene(), 2);
}

TEST_F(Services, StatisticsAreAppendedAndFilesDigested) {
    const std::string path = game.dataFolder() + "/0/aaaaa.txt";
    EXPECT_EQ(FileMD5Helper::GenerateFileMD5Upper(path), "");
    text& writer = engine().scene().root->add<text>();
    game.step(2);
    // This is the MD5 digest of empty input: after two steps the writer has created the file but
    // put nothing in it, while the missing file before gave an empty string.
    EXPECT_EQ(FileMD5Helper::GenerateFileMD5Upper(path), "D41D8CD98F00B204E9800998ECF8427E");

    writer.foodManager["steak"] = {{4, 2, 9}, {5, 7, 0}};
    // Writing twice must give the entry twice, so a call neither empties the file nor clears
    // foodManager.
    writer.createOrOpenFile();
    writer.createOrOpenFile();
    const std::string entry = "/*********餐厅:steak*********/\n4:2\n5:7\n总人数:9\n";
    EXPECT_EQ(FileUtils::read(path), entry + entry);
}

}  // namespace
