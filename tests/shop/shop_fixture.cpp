/*
 * Brings the game to a known state for the shop tests and reads results back from the popups and
 * the save file.
 */
#include "shop/shop_fixture.hpp"

#include "engine/ui/image.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/save_format.hpp"
#include "platform/file_utils.hpp"

void ShopFixture::launchIn(const std::string& scene, int coins, int diamonds) {
    launchAtLevel(5);
    profile().m_curMoney = coins;
    profile().m_curRmb = diamonds;
    profile().lisShowQiandao = true;
    // Tests compare absolute booster totals, so the count must start at zero.
    for (auto& [kind, count] : profile().m_daojuNum) count = 0;
    openScene(game, scene);
}

void ShopFixture::openShop() {
    game.tapWhenReady("currencies/jinbi/add");
    game.wait(1);
}

std::vector<std::string> ShopFixture::confirmRewards() {
    std::vector<std::string> shown;
    // The 3.2 seconds outlast the burst of about 2.8 that keeps a confirmed popup open.
    for (game.wait(0.5); game.visible("reward/body"); game.wait(3.2)) {
        EXPECT_THAT(game.textProblems(), testing::IsEmpty());
        const std::string& sprite = game.node("reward/body/icon").image().spriteName();
        shown.push_back(sprite.substr(sprite.rfind('/') + 1) + " " + game.text("reward/body/num"));
        game.tap("reward/body/ok");
    }
    return shown;
}

SavedProfile ShopFixture::saved() {
    return readSave(FileUtils::read(profile().m_SavePath).value(), tables(), game.now()).profile;
}

void ShopFixture::TearDown() {
    // The flag is static and would otherwise carry over into the next test.
    qzt::Globle::isNoPay = true;
    GameTest::TearDown();
}
