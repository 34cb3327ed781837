/*
 * Keeps the status bar of a stage in step with the level controller. refreshUI sets what stays the
 * same for the whole stage, such as the icons and the stop rule, while onFrame calls refreshData
 * each frame for the counts, the goal bar and the limit. The remaining methods play short effects
 * or use a booster.
 */
#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/reward_display.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/stage_icons.hpp"
#include "shop/shop_screen.hpp"

namespace {

constexpr int countdownFrom = 10;
constexpr float goalBarSpeed = 0.5f;  // of the whole bar a second

}  // namespace

void cantingView::onFrame() {
    refreshData();
    if (engine().keyDown(Key::Back)) showExitPancel();
}

void cantingView::refreshUI() {
    const canting& level = *canting::instance;
    m_curLevelTip->setText(level.m_gqData->name);
    m_targetImage->setSprite(goalIconOf(level.gqTarget));
    m_limitImage->setSprite(limitIconOf(level.m_gqLimit));
    m_stopImage->node().parent()->setActive(level.hasStopRule());
    if (!level.hasStopRule()) return;
    m_stopImage->setSprite(stopIconOf(level.m_gqStop));
    m_stopText->flushTextKey(stopRuleText(level.m_gqStop).brief);
}

void cantingView::refreshData() {
    const canting& level = *canting::instance;
    dj3->setNumber(profile().owned(DAOJU_HUIFUYIGE));
    dj4->setNumber(profile().owned(DAOJU_QUANBUHUIFU));
    m_targetText->setText(goalProgress());
    showLimit();

    // A reached goal counts as exactly 1, so the bar ends full; otherwise 30 of 40 gives 0.75.
    const float reached = level.goalReached() ? 1 : float(level.m_curTargetNum) / level.m_gqTargetNum;
    // The bar only climbs. From 0.25 to 0.75 it takes a second, min keeps the last step from
    // overshooting, and when the count falls the bar stays where it is.
    if (m_targetNum->value() < reached)
        m_targetNum->setValue(std::min(m_targetNum->value() + goalBarSpeed * frameTime(), reached));
}

std::string cantingView::goalProgress() {
    return progressText(std::max(canting::instance->m_curTargetNum, 0), canting::instance->m_gqTargetNum);
}

void cantingView::showLimit() {
    const canting& level = *canting::instance;
    const int left = std::max(int(level.m_gqLimitNum), 0);
    // m_curNum still holds the number shown before, so this must come ahead of the assignment. The
    // first pulse comes at the change from 10 to 9, then one at each further change.
    if (level.m_gqLimit == GQCONDITION_TIME && left != m_curNum && m_curNum <= countdownFrom) pulse(m_limitTxt->node());
    m_curNum = left;
    const bool noMore = left == 0 && level.m_gqLimit == GQCONDITION_NUM;
    m_limitTxt->setText(noMore ? localised("No More", "没有客人") : std::to_string(left));
}

void cantingView::pulse(Node& node) {
    tween::scale(node, 1.2f, 0.2f).then(node, [&node] { tween::scale(node, 1, 0.2f); });
}

void cantingView::updateCommboSlider(float val, float baseVal) {
    // baseVal must not be 0. A val of 3 out of 12 leaves 0.75; a val of 0 would leave a full bar,
    // which the next line draws as empty.
    const float left = 1 - val / baseVal;
    m_commboImage->fillAmount = left > 0.99f ? 0 : left;
}

void cantingView::SetCommboNum(int num) {
    for (int light = 0; light < m_commboGm->childCount(); ++light) m_commboGm->child(light).setActive(light < num);
}

void cantingView::showActiveBoosters() {
    for (int booster = 0; booster < preLevelBoosterCount; ++booster) {
        Node& badge = m_useDjTx->child(booster);
        // A badge that is already up is skipped, so a repeated call does not make it grow again.
        if (!profile().isBoosterActive(booster) || badge.active()) continue;
        tween::scale(badge.show().setScale(0), 1, 1).ease(Ease::OutBack);
    }
}

void cantingView::showLaji() {
    playSound("au_Discard");
    m_laji->node().show();
    m_laji->play("1", false);
}

void cantingView::changColorTip() {
    m_limitTxt->color = {0, 1, 0, 1};
    after(3, &cantingView::resetColorTip);
}

void cantingView::resetColorTip() {
    m_limitTxt->color = {};
}

void cantingView::createPhoto(Node& tm) {
    Node& photo = instantiate(m_photo, tm).setPosition(Vec2(0, -40));
    tween::scale(photo, 0, 1).ease(Ease::InQuad);
    tween::moveWorld(photo, photoTar->worldPosition(), 1).thenDestroy();
}

void cantingView::useDaoju(int i) {
    if (i == DAOJU_QUANBUHUIFU) analytics().daojuUse("布丁道具");
    // Time stops before the shop opens, so the stage stands still behind it.
    if (profile().owned(i) <= 0) {
        setTimeScale(0);
        return showShop(shopView::boosterTab, false);
    }
    playClick();
    canting::instance->useMainDaoJu(daojuType(i));
}
