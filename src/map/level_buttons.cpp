/*
 * Draws the map's level buttons from the player's progress and moves the chef between them. A tap
 * on the level where she stands opens its window at once; a tap on another starts a timed jump
 * through tapLevel, changeTwo and land, with the touch shield up until she lands. m_curSelectIdx
 * already names the target when the jump starts, and land opens the window for it.
 */
#include "engine/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/widgets/reward_display.hpp"
#include "map/restaurant_gates.hpp"
#include "map/world_map.hpp"

namespace {

constexpr float chefScale = 0.2f;
const Vec3 chefFooting{0, 10, 0};
constexpr float airborneTime = 0.5f;
// Both times run from the tap, so the second half of the jump lasts 1.05 - 0.5 = 0.55 s.
constexpr float jumpTime = 1.05f;

/// Holds up what the first clear of a stage gives beyond coins, if anything.
void showSpecialReward(Node& button, const guanqia& stage) {
    // Diamonds win when both rewards are set. Otherwise the second slot's type picks the picture,
    // so type 5 gives "UI/bigView/dj_5".
    const bool diamonds = stage.specialRewardNum[0] != 0;
    if (!diamonds && stage.specialRewardNum[1] == 0) return;
    button.image().setSprite("UI/bigView/cooking_btn3");
    Node& reward = button.child("reward").show().setSize({47, 56});
    reward.image().setSprite("UI/bigView/dj_" + (diamonds ? "rmb" : std::to_string(stage.specialRewardType[1])));
}

void showStages(Node& button, int level) {
    const gqIndex& progress = profile().m_gq.at(level);
    // The state of the first stage decides whether the whole level counts as open.
    const bool open = progress.one != stageLocked;
    button.image().setSprite(open ? "UI/bigview/cooking_btn1" : "UI/bigview/cooking_btn2");
    button.child("num").setActive(open).label().setNumber(level + 1);
    button.child("start").setActive(progress.one == stageCleared);
    Node& stars = button.child("star").setActive(progress.one == stageCleared);
    for (int stage = 0; stage < stagesPerLevel; ++stage) {
        stars.child(stage).setActive(progress.stage(stage) == stageCleared);
        // Only a later stage that is open but not cleared shows its reward. This follows the
        // choice of the plain button sprite, which the reward replaces.
        if (stage > 0 && progress.stage(stage) == stageOpen) {
            showSpecialReward(button, tables().levelData.at(stageRecordOf(level, stage)));
        }
    }
}

void showStarLock(Node& button, int level) {
    const int need = tables().levelData.at(stageRecordOf(level, 0)).unlockStart;
    const int have = profile().m_cantingLockStar.at(restaurantOfLevel(level));
    button.child("lock").setActive(have < need).label().setText(progressText(have, need));
    if (have >= need) return;
    // Hides parts that showStages may have just switched on, so the lock has to be drawn after the
    // stages.
    for (const char* part : {"num", "ske", "star", "start"}) button.child(part).hide();
}

}  // namespace

Node& bigMapView::levelButton(int level) const {
    return m_butPawn->child("gqPawn").child(level);
}

void bigMapView::refreshButton() {
    for (int level = 0; level <= qzt::Globle::m_finFqIdx; ++level) refreshLevel(level);
    // -1 means that no target level was set, and the player's current level is used.
    m_curSelectIdx = app().m_roleTarPos != -1 ? app().m_roleTarPos : profile().m_curGqNuM;
    standOn(levelButton(m_curSelectIdx));
}

void bigMapView::refreshLevel(int level) {
    Node& button = levelButton(level);
    showStages(button, level);
    // A locked level gets no tap handler and no star lock.
    if (profile().m_gq.at(level).one == stageLocked) return;
    // Removed before it is added again, or a tap after a second refresh would be handled twice.
    button.get<Button>().tapped.remove(*this);
    button.onTap(*this, &bigMapView::tapLevel, level);
    showStarLock(button, level);
}

void bigMapView::standOn(const Node& button) {
    m_role->setWorldPosition(button.worldPosition() + chefFooting).setScale(chefScale);
}

void bigMapView::tapLevel(int level) {
    if (level == m_curSelectIdx) return showSelectGqView(level);
    m_cueSeleGqbut = levelButton(level);
    // Compares with the level she is leaving, so it must come before m_curSelectIdx changes.
    m_role->setRotation(Vec3(0, level < m_curSelectIdx ? 180 : 0, 0));
    m_curSelectIdx = level;
    m_touchShield->show();
    m_role->rig().play("map_jump1", true);
    after(airborneTime, &bigMapView::changeTwo);
    after(jumpTime, &bigMapView::land);
}

/// The second half of the jump.
void bigMapView::changeTwo() {
    // No tween carries her across: she changes place in one step, between the two jump clips.
    standOn(*m_cueSeleGqbut);
    m_role->rig().play("map_jump2", false);
}

void bigMapView::land() {
    m_role->rig().play("map_standby", true);
    m_touchShield->hide();
    showSelectGqView(m_curSelectIdx);
}

void bigMapView::showAnim() {
    Rig& sparkle = levelButton(tempGqIndexB).child("ske").show().rig();
    sparkle.startingClip = "2";
    sparkle.restart();
}
