/*
 * Edits the loaded profile and the app's choice of stage so that play can begin at a chosen point.
 * The choice lives in shared app state, so it is written before the driver opens the restaurant
 * scene. Once a stage runs, untilTheStageEnds calls back again and again until the stage is over,
 * has gone or has used up its time.
 */
#include "playtest/driver/profile_setup.hpp"

#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "level/level_controller.hpp"
#include "playtest/driver/driver.hpp"

void finishTutorial() {
    for (teachItem& step : profile().m_teachStep) step.isFinsh = true;
}

void advanceToLevel(int level) {
    PlayerManager& player = profile();
    // A level outside the table throws here, before anything has been changed.
    gqIndex& reached = player.m_gq.at(level);
    for (int earlier = 0; earlier < level; ++earlier) {
        for (const int stage : {0, 1, 2}) {
            // The exchange hands back the old state, so a stage cleared before adds no second
            // star. From a profile with nothing cleared, level 2 clears levels 0 and 1 and adds 2
            // x 3 = 6 to m_mainGqNum.
            if (std::exchange(player.m_gq[earlier].stage(stage), stageCleared) == stageCleared) continue;
            ++player.m_mainGqNum;
            ++player.m_cantingLockStar[restaurantOfLevel(earlier)];
        }
    }
    // Only a locked stage is raised; one already open or cleared keeps its state.
    if (reached.one == stageLocked) reached.one = stageOpen;
    player.m_curGqNuM = std::max(player.m_curGqNuM, level);
    player.m_NextGqNum = firstLevelOf(restaurantOfLevel(player.m_curGqNuM)) + 1;
    player.isUnlockTwo |= level >= firstLevelOf(2);
    player.isUnlockThr |= level >= firstLevelOf(3);
    player.isUnlockFour |= level >= firstLevelOf(4);
}

void leaveStage() {
    if (canting::instance) engine().scene().root->destroyNow();
}

void chooseStage(int level, int stage) {
    app().m_curGq = &profile().m_gq.at(level);
    app().m_curGqId = stage;
    app().currLevelIndex = stageRecordOf(level, stage);
    // Undoes the id that openSpecialLevel leaves here, so that the choice is a main level again.
    app().m_SpecialGq = -1;
}

void openStage(Driver& driver, int level, int stage) {
    chooseStage(level, stage);
    driver.open(sceneOfRestaurant(restaurantOfLevel(level)));
}

void openSpecialLevel(Driver& driver, int id) {
    app().m_curGq = &profile().m_specialGq.at(id);
    app().m_SpecialGq = id;
    driver.open(sceneOfRestaurant(restaurantOfLevel(id)));
}

void chooseStageFor(const std::string& scene) {
    for (int restaurant = 1; restaurant <= restaurantCount; ++restaurant) {
        if (scene != sceneOfRestaurant(restaurant)) continue;
        const int highest = profile().m_curGqNuM;
        chooseStage(restaurantOfLevel(highest) == restaurant ? highest : firstLevelOf(restaurant));
    }
}

void openScene(Driver& driver, const std::string& scene) {
    chooseStageFor(scene);
    driver.open(scene);
}

void untilTheStageEnds(Driver& driver, const std::function<void()>& each, double limit) {
    const long long last = driver.framesPlayed() + static_cast<long long>(limit * Driver::framesPerSecond);
    for (;;) {
        // Looked up anew each round, because the callback may have left the scene.
        const canting* stage = canting::instance.get();
        if (!stage) throw DriverError("the stage has gone before its end; the scene is " + driver.scene());
        if (stage->m_isGameOver) return;
        if (driver.framesPlayed() >= last) throw DriverError("the stage does not end");
        const long long before = driver.framesPlayed();
        each();
        if (driver.framesPlayed() == before) driver.step();  // so that one who does nothing still lets time pass
    }
}
