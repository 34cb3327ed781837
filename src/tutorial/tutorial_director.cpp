/*
 * Runs a scene's lesson one sub-step at a time. Creation picks the first unfinished step, and
 * fixed steps then try to show its guide, which appears once it is allowed and its target is
 * ready. A tap or a game event completes the sub-step, which restores the clock, moves m_teachNum
 * on if another follows, and lets the next guide come after a delay or when the game calls for it.
 * isCompleete stops this cycle, both for a step that is over and for one parked until
 * setTeachStep() names it.
 */
#include "tutorial/tutorial_director.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "framework/widgets/press_handlers.hpp"
#include "tutorial/guide_overlay.hpp"

namespace {

// Both are shorter than secondsBetweenGuides, so the old guide is due to go before initDes() lets
// the next one in.
constexpr float tappedGuideLingers = 0.1f, answeredGuideLingers = 0.15f;
constexpr float secondsBetweenGuides = 0.4f;
/// The sub-step of the upgrade lesson that spends the player's coins.
constexpr int purchaseSubStep = 2;
/// The values of a row's rolePos.
constexpr int chefOnTheLeft = 0, noChef = 2;

/// Whether a step chosen at the start of a scene waits for something to let it run.
bool startsParked(int step) {
    using namespace lesson;
    const int highest = profile().m_curGqNuM;
    // Without a level, -1 matches none of the ids below, which parks the steps tied to one level.
    const int level = app().m_curGq ? app().m_curGq->id : -1;
    switch (step) {
        case toppings:
        case boosters:
        case likes:
        case timeLimit:
        case discardRule:
        case angerRule:
        case discarding:
        case wine:
        case carrot:
        case lobster:
        case pasta: return true;
        // With highest at 1, combo is parked (1 < 2) and upgrade is not (1 < 1 fails). Costumes go
        // the other way and are parked from 4 on.
        case combo: return highest < 2;
        case upgrade: return highest < 1;
        case costumes: return highest >= 4;
        case burnRule: return level != 22;
        case sushi: return level != 60;
        case salmon: return level != 61;
        default: return false;
    }
}

void placeChef(GuidView& guide, const teachTsk& row) {
    if (row.rolePos == noChef) {
        guide.m_Role->hide();
        guide.m_tip->hide();
        return;
    }
    guide.setDescrib(row.des, 0);
    if (row.rolePos == chefOnTheLeft) {
        guide.m_rolePos = ROLEPOS_ZUO;
        // The row's tipPos reads differently by side: here 0 is above, but on the right 1 is above
        // and 0 below.
        guide.m_tipPos = row.tipPos == 0 ? TIPPOS_ZUOSHANG : TIPPOS_ZUOXIA;
    } else {
        guide.m_rolePos = ROLEPOS_YOU;
        guide.m_tipPos = row.tipPos == 1 ? TIPPOS_YOUSHANG : ROLEPOS_YOUXIA;
    }
}

}  // namespace

void enableInput(bool enabled) {
    engine().scene().input->setEnabled(enabled);
}

void teachManager::onCreate() {
    instance = this;
    m_teachNum = 0;
    chooseStep();
}

void teachManager::chooseStep() {
    const auto first = std::ranges::find_if(m_curTeachStep, [](int step) { return !profile().isStepFinished(step); });
    if (first == m_curTeachStep.end()) return;
    m_curIndex = int(first - m_curTeachStep.begin());
    m_curStep = *first;
    isCompleete = startsParked(m_curStep);
    if (m_curStep == lesson::sideDish) isShowTeachPan = false;
}

void teachManager::onStart() {
    if (m_mask) m_mask->add<PointDown>().m_delegate.add(*this, &teachManager::OnPointDown);
}

void teachManager::onFixedStep() {
    if (!isCompleete) refreshTeach();
}

void teachManager::setTeachStep(int step) {
    // A parked step has isCompleete set, so it does not block this call, and naming it here lets
    // it run.
    if (m_curIndex != -1 && !isCompleete) return;
    m_curIndex = indexOf(step);
    m_curStep = step;
    isCompleete = false;
}

int teachManager::indexOf(int step) const {
    const auto match = std::ranges::find(m_TeaccList, step, &teachNum::step);
    return match == m_TeaccList.end() ? -1 : int(match - m_TeaccList.begin());
}

bool teachManager::guidePending() const {
    return m_curIndex != -1 && m_teachNum < std::ssize(entry().isCan) && !entry().isCan[m_teachNum];
}

const teachTsk& teachManager::row() const {
    return tables().teachData.at(m_curStep).at(entry().num.at(m_teachNum));
}

Node& teachManager::target() const {
    return *entry().target.at(m_teachNum);
}

// A guide cannot frame a hidden or tweened target, and one that paused the game too early would wait for ever.
bool teachManager::targetReady() const {
    const Readiness ready = m_teachNum < std::ssize(entry().isReady) ? entry().isReady[m_teachNum] : nullptr;
    return target().shown() && !tween::running(target()) && (!ready || ready(target()));
}

void teachManager::refreshTeach() {
    if (!isShowTeachPan || !guidePending() || !targetReady()) return;
    if (m_curGm) m_curGm->destroy();
    if (m_mask) m_mask->hide();
    enableInput(true);
    // Clearing isClickTeach also tells a destoryGm() still due from the last sub-step to spare the
    // new guide.
    isClickTeach = isShowTeachPan = isNeedHide = false;
    logInfo("isClickTeach:{}", isClickTeach);
    m_TeaccList[m_curIndex].isCan[m_teachNum] = true;
    showGuide();
}

void teachManager::showGuide() {
    constexpr int guideNames = 9999;
    m_curGm = instantiate(m_teachGm, *m_canvas).setPosition(Vec3(0)).setScale(1);
    m_curGm->name = std::to_string(engine().cosmetic.range(0, guideNames));
    GuidView& guide = m_curGm->get<GuidView>();
    placeChef(guide, row());
    if (m_teachNum < std::ssize(entry().named)) guide.named = entry().named[m_teachNum];
    // The target may be in a list that has only just been filled.
    engine().layout();
    guide.setTargetObject(target(), *m_canvas, false);
    if (row().isClick) guide.setHideArrow();
    if (row().isNeedPause) setTimeScale(0);
}

// Once the coins are being spent the lesson must not come back, however the player leaves it.
bool teachManager::keepUpgradeLesson() const {
    // Sub-steps 0 and 1 save nothing; from 2 on the step is marked finished before it has run to
    // its end.
    if (m_curStep != lesson::upgrade || m_teachNum < purchaseSubStep) return false;
    profile().m_teachStep.at(lesson::upgrade).isFinsh = true;
    profile().saveFile();
    return true;
}

void teachManager::addSteNum() {
    if (keepUpgradeLesson()) logError("存储了");  // "saved"
    if (m_curIndex == -1 || isCompleete || isClickTeach) return;
    if (row().isClick) completeSubStep(tappedGuideLingers);
    awaitNextGuide();
}

bool teachManager::addSteNumTwo() {
    keepUpgradeLesson();
    // isClickTeach stays set while an answered guide lingers, so a second event in that time does
    // not complete the next sub-step too.
    if (m_curIndex == -1 || !m_curGm || isClickTeach || row().isClick) return false;
    completeSubStep(answeredGuideLingers);
    awaitNextGuide();
    return true;
}

void teachManager::completeSubStep(float guideLingers) {
    isClickTeach = true;
    isShowTeachPan = false;
    isNeedHide = !row().isCanFin;
    analytics().teachData(entry().step, entry().num.at(m_teachNum));
    setTimeScale(1);
    if (row().isCanFin) profile().m_teachStep.at(m_curStep).isFinsh = true;
    // The row is read above because row() follows m_teachNum. Of three sub-steps, completing 1
    // moves on to 2, and completing 2 ends the step.
    if (m_teachNum + 1 < std::ssize(entry().isCan)) {
        ++m_teachNum;
    } else {
        endStep();
    }
    if (m_curGm) after(guideLingers, &teachManager::destoryGm);
}

void teachManager::endStep() {
    // The profile is left alone, so a step that has not been marked finished can be chosen again
    // in a later scene.
    isCompleete = true;
    enableInput(true);
    if (m_mask) m_mask->hide();
}

void teachManager::awaitNextGuide() {
    if (isCompleete) return;
    // After a completion m_teachNum already means the sub-step to come. If that one waits for the
    // game, no timer is set and isShowTeachPan stays false.
    if (!entry().isNeedWait.at(m_teachNum)) return after(secondsBetweenGuides, &teachManager::initDes);
    pointup = false;
    showMaks();
}

void teachManager::destoryGm() {
    // The game may have let the next guide show already; that one stays.
    if (!isClickTeach) return;
    // Locks the scene between guides. After the last sub-step endStep() has already set
    // isCompleete, so the input stays open.
    if (isNeedHide && !isCompleete) enableInput(false);
    if (m_curGm) m_curGm->destroy();
}

void teachManager::initDes() {
    if (!entry().isNeedWait.at(m_teachNum)) isShowTeachPan = true;
}

void teachManager::showMaks() {
    if (std::exchange(pointup, false) && m_mask) m_mask->show();
}

void teachManager::OnPointDown() {
    // Presses count in pairs: the first sets pointup, the second shows the mask and clears it
    // again.
    if (pointup) return showMaks();
    pointup = true;
}

void skipTeach::keySkipTeach() {
    // The result is not used: the component expires even when no sub-step was due.
    tutor().clickTeach();
    // The button calls only components that are alive.
    expire();
}
