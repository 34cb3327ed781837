/*
 * Brings the profile and the level tables to a known state, then drives the map and the kitchen by
 * touch. A test calls prepare, makes its edits, arrives, and uses the taps and waits here to reach
 * a panel or win a stage.
 */
#include "map_test.hpp"

#include "level/level_controller.hpp"

void MapTest::prepare(int level) {
    launchAtLevel(level);
    profile().lisShowQiandao = true;
    int& stars = profile().m_cantingLockStar.at(restaurantOfLevel(level));
    stars = std::min(stars, 20);
    for (guanqia& stage : data().levelData) {
        stage.unlockStart = 0;
        stage.specialRewardNum = {};
    }
}

// Each drag moves by at most 700: from x = 1000 it goes from 350 to -350 and leaves about 300,
// which is near enough. An unchanged position means the map has ended.
void MapTest::dragTo(const Node& target) {
    for (int drags = 0; drags < 20 && std::abs(target.worldPosition().x) > 300; ++drags) {
        const float before = target.worldPosition().x, reach = std::clamp(before, -700.f, 700.f) / 2;
        game.press({reach, 190});
        game.moveTo({-reach, 190});
        game.wait(0.5);  // so that it does not glide on
        game.release();
        if (target.worldPosition().x == before) break;
    }
}

void MapTest::tapSight(const std::string& name) {
    dragTo(sight(name));
    game.tap(sight(name));
    game.wait(0.6);
}

void MapTest::tapLevel(int level) {
    dragTo(map().levelButton(level));
    game.tap(map().levelButton(level));
    game.wait(2);
}

void MapTest::press(const std::string& path) {
    game.tapWhenReady(path);
    game.wait(0.6);
}

// Replaces the whole customer table, so only the stage made easy last has its customer.
void MapTest::makeEasy(guanqia& stage, int customerRowId) {
    stage.gqTarget = {GQTARGET_PANZI, 0, 0};
    stage.gqTargetNum = stage.fqLimitNum = 1;
    stage.fqLimit = GQCONDITION_NUM;
    stage.failedStop = 0;
    data().levelCustomerData = {{1, {.m_id = customerRowId, .m_food = {0}, .m_time = 60, .m_breakTime = 1}}};
}

void MapTest::start(const std::string& panel) {
    game.tapWhenReady(panel + "/start");
    game.untilTrue([] { return canting::instance && canting::instance->m_isStart; });
}

// Needs a kitchen that has begun, as start leaves it, because the instance is used without a null
// check.
void MapTest::serveTheCone() {
    game.untilTrue([] { return !canting::instance->waitingCustomers().empty(); });
    game.untilVisible("cone");
    game.wait(1);
    game.tap(*game.nodes("cone").front());
    game.untilVisible("success");
}

bigMapView& MapTest::map() {
    return *engine().scene().canvas->findBelow<bigMapView>();
}

bool MapTest::onScreen(const Node& node) {
    return Rect::around({0, 0}, canvasSize - Vec2(80, 0)).contains(node.worldPosition());
}
