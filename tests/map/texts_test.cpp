/*
 * Opens the map's panels one after another and checks at each stop that the game reports no
 * problem with its texts. It is a single long walk, run once per language, and the order matters:
 * profile edits between the presses turn a refusal into the next screen.
 */
#include "map_test.hpp"

using namespace testing;

/// Goes through every panel and tab, in English and then in Chinese.
class MapTexts : public MapTest, public WithParamInterface<bool> {
protected:
    void look(const std::string& what) { EXPECT_THAT(game.textProblems(), IsEmpty()) << what; }
    void visit(const std::string& button) {
        press(button);
        look(button);
    }
};

TEST_P(MapTexts, FitTheirBoxes) {
    // The language is chosen before the launch in prepare.
    if (GetParam()) speakChinese();
    prepare(43);
    profile().m_cantingLevel = {{1, 3}, {2, 2}, {3, 1}, {4, 1}};
    profile().m_DeviceLev[DEVICE_BINGGUI] = profile().m_foodLev[FOODTYPE_BINGJILING] = 3;
    profile().isVip = true;
    profile().m_vipMainDay = 14;
    profile().m_daojuNum[0] = 12;
    stageOf(42, 2).fqLimit = GQCONDITION_TIME;
    stageOf(42, 2).failedStop = GQLIMIT_SHENGQI;
    // Leaves the third stages of levels 40 and 41 open, so that the two kinds of special reward
    // set below are still to be won.
    profile().m_gq[41].three = profile().m_gq[40].three = stageOpen;
    stageOf(41, 2).specialRewardNum = {5, 0, 0};
    stageOf(40, 2).specialRewardNum = {0, 1, 0};
    stageOf(43, 0).unlockStart = 12;
    profile().m_cantingLevel[3] = 2;
    game.skip(7200);
    profile().m_becomeVip = profile().m_lastWatchAdRmbTime = game.now();
    arrive();
    visit("menu/toggle");
    visit("tray/quit");
    press("exit/no");
    press("menu/toggle");
    tapLevel(43);
    look("star gate");
    press("needStars/close");
    tapLevel(42);
    visit("select/dj0");
    for (const std::string term : {"target", "limit", "stop"}) visit("content/limit/" + term);
    press("levelPanel/close");
    tapSight("special1001");
    look("special level");
    profile().m_power = 0;
    profile().m_lastPowerTime = game.now();
    visit("specialPanel/start");
    press("needEnergy/close");
    press("specialPanel/close");

    press("hud/upgrade");
    visit("upgrades/restaurant4");
    // The same button gives two screens: the first visit showed the missing stars, and with 55 the
    // next one offers the unlocking.
    profile().m_cantingLockStar[3] = 55;
    press("restaurantStars/close");
    visit("upgrades/restaurant4");
    press("restaurantStars/unlock");
    look("cloche");
    game.wait(3.5);
    look("ceremony");
    game.wait(2);
    arrive();
    press("hud/upgrade");
    for (const std::string restaurant : {"1", "2", "3", "4"}) {
        press("upgrades/restaurant" + restaurant);
        for (const std::string tab : {"foodTab", "deviceTab"}) {
            press(tab);
            for (Node* tile : game.node("grid").children()) {
                if (!tile->active()) continue;
                // Taps the tile's position, so the walk also passes over locked tiles.
                game.tap(Vec2(tile->worldPosition()));
                EXPECT_THAT(game.textProblems(), IsEmpty()) << tab << tile->name;
            }
        }
        visit("restaurantTab");
    }
    visit("upgradeBut");
    press("needStars/close");
    // Restaurant 4 is still selected from the loop. Its gates are met one by one, stars, then
    // coins, then customers, so that each refusal is seen once before the upgrade succeeds.
    profile().m_cantingLockStar[4] = 60;
    visit("upgradeBut");
    press("needCoins/close");
    profile().m_cantingMoney[4] = profile().m_curMoney = 999999;
    visit("upgradeBut");
    press("needCustomers/close");
    profile().m_cantingCustomer[4] = 9999;
    press("upgradeBut");
    game.wait(3.5);
    look("upgrade ceremony");
}

// Bool yields false and then true, which gives English first and Chinese second.
INSTANTIATE_TEST_SUITE_P(Languages, MapTexts, Bool());
