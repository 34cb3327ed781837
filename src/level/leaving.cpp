/*
 * Takes the player out of a stage: to the map, to the start screen or straight into the stage
 * again. The ways to the map that have something to show there write it to app() first, and all of
 * those end in returnBigMap, which drops the booster picks before the scene changes.
 */
#include "engine/engine.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "map/upgrade_window.hpp"

namespace {

/// The hints for the map name levels of its road, which a special level is not.
bool onMainRoad() {
    return app().m_SpecialGq == -1;
}

bool nextLevelIsOpen() {
    return app().currentLevel() < profile().m_curGqNuM;
}

/// At these points the tutorial has something to show on the map, which the next level's panel would cover.
bool mapHasLesson() {
    return profile().m_curGqNuM <= 1 || profile().m_curGqNuM == 3;
}

void leaveForMap() {
    playClick();
    // A dialog that blocks play has stopped time, which must run again before the map opens.
    setTimeScale(1);
    app().changMap(AllMap::DADITU);
}

}  // namespace

void cantingView::resetDj() {
    profile().clearBoosterPicks();
}

void cantingView::getDoubleReward() {
    leaveForMap();
}

void cantingView::returnBigMap() {
    resetDj();
    leaveForMap();
}

void cantingView::returnBigMapByCloseBut(bool isSuccess) {
    if (!isSuccess && onMainRoad()) app().m_roleTarPos = app().currentLevel();
    if (isSuccess && nextLevelIsOpen()) app().m_roleTarPos = app().currentLevel() + 1;
    returnBigMap();
}

void cantingView::nextLevel() {
    if (!mapHasLesson()) {
        app().m_isShowNext = true;
        // With the next level open, both hints get its number: from level 7 with m_curGqNuM at 9
        // they become 8. Once m_nextId is past m_finFqIdx it falls back to the level just played,
        // and m_roleTarPos stays as it was.
        if (app().m_nextId > qzt::Globle::m_finFqIdx) {
            app().m_nextId = app().currentLevel();
        } else if (nextLevelIsOpen()) {
            app().m_roleTarPos = app().m_nextId = app().currentLevel() + 1;
        }
    }
    returnBigMap();
}

void cantingView::resetGame() {
    // A special stage has no place on the road, so it returns without hints.
    if (onMainRoad()) {
        app().m_isShowNext = true;
        app().m_nextId = app().currentLevel();
        app().m_currResetGqBig = app().m_curGqId;
    }
    returnBigMap();
}

void cantingView::resetLevel() {
    playClick();
    app().changMapGameScene();
    if (nextLevelIsOpen()) app().m_roleTarPos = app().currentLevel();
}

void cantingView::openUpgradeView() {
    app().m_isShowUpgrade = true;
    app().m_foodOrDevice = upgradeView::ingredientsTab;
    app().m_showCantingType = canting::instance->m_cantingType;
    returnBigMap();
}

void cantingView::returnStart() {
    goToScene(AllMap::ZHUJIEMIAN);
}
