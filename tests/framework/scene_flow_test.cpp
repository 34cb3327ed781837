/*
 * Walks the running game through its scenes, from the splash over the loading scene to a stage or
 * the map, and checks the login, adverts and energy notices met on the way. Tests set the profile
 * and the app state first, ask for a scene, and let simulated time pass until it appears. load()
 * is the shared step after such a request: it first waits for the loading scene, so a scene change
 * must already be under way when it is called.
 */
#include "engine/ui/label.hpp"
#include "framework/app/loading_screen.hpp"
#include "framework/framework_test.hpp"
#include "platform/services.hpp"

using testing::ElementsAre, testing::IsEmpty;

namespace {

class SceneFlow : public FrameworkTest {
protected:
    /// Sits through the loading scene, and returns the last percentage it showed.
    std::string load() {
        game.until(AllMap::LOADING);
        std::string shown;
        // The percentage is read only while the loading scene is open, so shown keeps the last
        // value before the switch. A result of (100/100) therefore proves that the bar was full
        // before the next scene came.
        game.untilTrue([&] {
            if (game.scene() != AllMap::LOADING) return true;
            shown = game.text("percent");
            EXPECT_THAT(game.textProblems(), IsEmpty());
            return false;
        });
        return shown;
    }
};

TEST_F(SceneFlow, TheSplashLeadsToTheFirstStageAndLaterToTheMapInBothLanguages) {
    game.launch();
    game.wait(2.3);
    EXPECT_EQ(game.scene(), "Start");
    EXPECT_FALSE(game.canTap("guest"));
    EXPECT_EQ(load(), "(100/100)");
    EXPECT_EQ(game.scene(), "canting2");
    // Compares addresses: m_curGq has to point at the profile's own entry, not at an equal copy.
    EXPECT_EQ(app().m_curGq, &profile().m_gq[0]);
    EXPECT_THAT(game.analyticsNames("missionBegun"), ElementsAre("关卡：0-0"));
    EXPECT_NE(savedBytes(), "");

    // With the first teaching step finished, the next start leads to the map instead of the first
    // stage.
    profile().m_teachStep[0].isFinsh = true;
    speakChinese();
    game.restart();
    game.until(AllMap::LOADING);
    EXPECT_EQ(game.text("caption"), "加载中");
    EXPECT_THAT(game.text("hint"), testing::EndsWith("。"));
    EXPECT_EQ(load(), "(100/100)");
    EXPECT_EQ(game.scene(), "map");
}

TEST_F(SceneFlow, EveryHintFitsTheLoadingCardInBothLanguages) {
    for (const bool chinese : {false, true}) {
        if (chinese) speakChinese();
        game.launch();
        game.until(AllMap::LOADING);
        asynLoading& loading = *engine().scene().root->findBelow<asynLoading>();
        EXPECT_EQ(loading.m_DesEn.size(), loading.m_DesCh.size());
        for (const std::string& hint : chinese ? loading.m_DesCh : loading.m_DesEn) {
            // Sets each hint directly, so the check does not depend on which one the scene happens
            // to show.
            loading.m_tip->setText(hint);
            EXPECT_THAT(game.textProblems(), IsEmpty()) << hint;
        }
        // Closing lets the second pass launch again, with Chinese chosen before the loading scene
        // is built.
        game.close();
    }
}

TEST_F(SceneFlow, OtherPlatformsOfferTheLoginUnlessAnAccountIsStored) {
    settings().app.system = platform::System::other;
    game.launch();
    game.wait(4);
    EXPECT_FALSE(game.visible("wechat"));
    game.tap("facebook");
    game.tap("guest");
    // Closing the tip leads back to the login, so guest is tapped and reported twice, while
    // closing and confirming add no event of their own.
    game.tap("guestTip/close");
    game.tap("guest");
    EXPECT_THAT(game.textProblems(), IsEmpty());
    game.tap("guestTip/sure");
    game.until("canting2");
    EXPECT_THAT(game.analyticsNames(), ElementsAre("denglu_facebook", "denglu_youke", "denglu_youke"));

    // A stored account takes the place of the login: after the restart the stage is reached
    // without a tap.
    platform::services().stored.setText("accountId", "ada");
    game.restart();
    game.until("canting2");
    EXPECT_EQ(app().m_accountId, "ada");
}

TEST_F(SceneFlow, EachLevelIsPlayedInItsRestaurantEvenFromAPause) {
    launchIntoEmptyScene();
    // Covers both sides of each change of restaurant, at 20, 40 and 60, plus one special level.
    const std::pair<int, const char*> cases[] = {{19, "canting2"},  {20, "canting1"}, {39, "canting1"},
                                                 {40, "canting3"},  {59, "canting3"}, {60, "canting4"},
                                                 {1000, "canting2"}};
    for (const auto& [level, scene] : cases) {
        // The two fields must agree: m_SpecialGq is -1 for an ordinary level and the level's
        // number for a special one, while m_curGq points into the matching list.
        app().m_SpecialGq = level < 1000 ? -1 : level;
        app().m_curGq = level < 1000 ? &profile().m_gq[level] : &profile().m_specialGq.at(level);
        // A time scale of zero is the pause. Loading has to finish all the same, or load() would
        // never see the scene change.
        setTimeScale(0);
        app().changMapGameScene();
        load();
        EXPECT_EQ(game.scene(), scene) << level;
    }
}

TEST_F(SceneFlow, OpeningTheStartSceneAgainKeepsUnsavedProgress) {
    launchIntoEmptyScene();
    // Saves before the money changes, so the file holds an older sum. Reading it again would
    // overwrite 4321 and fail the last check.
    profile().saveFile();
    profile().m_curMoney = 4321;
    const Ref<PlayerManager> first = PlayerManager::instance;
    goToScene(AllMap::ZHUJIEMIAN);
    game.until("Start");
    game.until("canting2");
    // The first half of the condition keeps two empty references from passing as equal.
    EXPECT_TRUE(first && first == PlayerManager::instance);
    EXPECT_EQ(profile().m_curMoney, 4321);
}

TEST_F(SceneFlow, AVideoPlaysOnTheFourthReturnFromAStageAndThenOnEveryThird) {
    launchIntoEmptyScene();
    // Returns the number of adverts so far, not just those of this return.
    const auto returnToMap = [&](int highestLevel, bool hasPaid, bool playedStage) {
        profile().m_curGqNuM = highestLevel;
        profile().isChongqian = hasPaid;
        app().isShowWatch = playedStage;
        app().changMap(AllMap::DADITU);
        load();
        return int(game.journal().adverts.size());
    };
    game.setAdverts(platform::AdvertBehaviour::failToLoad);
    std::vector<int> videos;
    for (int round = 0; round < 7; ++round) {
        // The first three returns of a round must not count: one is below level 5, one is by a
        // player who has paid, and one comes without a played stage. Only the fourth counts, so
        // round 4 brings the first video and round 7 the second. The restart after each round
        // shows that the count outlives the session.
        returnToMap(4, false, true);
        returnToMap(5, true, true);
        returnToMap(5, false, false);
        videos.push_back(returnToMap(5, false, true));
        game.restart();
    }
    EXPECT_THAT(videos, ElementsAre(0, 0, 0, 1, 1, 1, 2));
}

TEST_F(SceneFlow, TheEnergyNoticeKeepsOutOfTheNight) {
    struct Case {
        int energy, hour, minute, delay;
    };
    launchIntoEmptyScene();
    // A delay of 0 stands for no notice. Times that would fall in the night move to the morning:
    // 23:00 plus 25200 seconds is 06:00, and 02:00 plus 18000 seconds is 07:00.
    for (const Case c :
         {Case{50, 15, 0, 0}, {20, 15, 0, 3600}, {0, 23, 0, 25200}, {10, 5, 30, 7200}, {50, 2, 0, 18000}}) {
        game.skip(DateTime(2025, 3, 11, c.hour, c.minute).secondsSince(game.now()));
        profile().m_power = c.energy;
        const size_t before = game.journal().notices.size();
        game.setPaused(true);
        const auto& notices = game.journal().notices;
        // The journal keeps the notices of earlier cases, so its size is compared first; otherwise
        // back() could return a notice from the case before.
        EXPECT_EQ(notices.size() == before ? 0 : notices.back().secondsFromNow, c.delay) << c.hour;
        game.setPaused(false);
    }
}

}  // namespace
