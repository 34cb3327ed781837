/*
 * Takes a tap on a map level to the start of a game. For a main level, showSelectGqView and
 * passGates come first, where a closed restaurant, too few stars or too little energy leads
 * elsewhere; then fillPanel and refreshSelectGq store the chosen stage in app(). A special level
 * opens its own panel at once, so its energy is tested in startGame. Terms, tooltips and boosters
 * serve both panels, and whether specialMask is active decides which of the two they work on.
 */
#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "level/stage_icons.hpp"
#include "map/restaurant_gates.hpp"
#include "map/special_level_button.hpp"
#include "map/world_map.hpp"
#include "platform/services.hpp"
#include "shop/shop_screen.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

const Vec3 panelScale{0.85f, 0.85f, 1};
constexpr float pulseTime = 0.15f;
constexpr float popupClosingTime = 0.3f;
constexpr int fullEnergy = 50;
/// The level whose panel introduces the boosters.
constexpr int boosterLessonLevel = 6;

/// The children of a panel's "limit", in the order of their tooltips.
enum Term { goalTerm, limitTerm, stopTerm };
// Indexed by Term, so the two orders must change together. showDesTip uses the same index to pick
// the tooltip under m_desTip.
constexpr std::array termNames{"target", "limit", "stop"};

// The body restarts from scale 0 after losing any tween still running on it, so that an older
// animation can't pull against this one. The tween is returned for callers that have a step to run
// when the panel has grown.
Tween& growPanel(Node& panel, float seconds) {
    Node& body = panel.show().child(0);
    tween::kill(body);
    return tween::scale(body.setScale(0), panelScale, seconds).ease(Ease::OutBack);
}

void showStageEntries(Node& content, const gqIndex& progress) {
    for (int stage = 0; stage < stagesPerLevel; ++stage) {
        Node& entry = content.child("star").child(stage).setScale(1);
        entry.get<Button>().interactable = progress.stage(stage) != stageLocked;
        entry.image().setSprite(progress.stage(stage) >= stageCleared ? "UI/other/ui_2" : "UI/other/big_12");
        entry.image().setNativeSize();
    }
    content.child("star").child(0).child(0).setActive(progress.one != stageLocked);
    // The bar fills by halves: with the first stage cleared and the second merely open it stands
    // at 0.5, and clearing the second fills it.
    const float done = progress.two == stageCleared ? 1 : progress.one == stageCleared ? 0.5f : 0;
    content.child("slider").child(0).image().fillAmount = done;
}

/// Shows the goal, the limit and the stop rule of a stage.
void showTerms(Node& content, const guanqia& stage) {
    Node& terms = content.child("limit");
    terms.child("target/icon").image().setSprite(goalIconOf(stage.gqTarget[0]));
    terms.child("target/num").label().setNumber(stage.gqTargetNum);
    terms.child("limit").setActive(stage.fqLimit == GQCONDITION_TIME);
    terms.child("limit/icon").image().setSprite(limitIconOf(GQCONDITION_TIME));
    terms.child("limit/num").label().setText(std::to_string(stage.fqLimitNum) + localised(" s", "秒"));
    // A failedStop of 0 means that the stage has no stop rule, so the row is hidden and no icon is
    // looked up.
    terms.child("stop").setActive(stage.failedStop > 0);
    if (stage.failedStop > 0) terms.child("stop/icon").image().setSprite(stopIconOf(stage.failedStop));
}

// Goal and stop texts depend on the stage, while the limit has one fixed text. For a stage without
// a stop rule the text of GQLIMIT_SHENGQI stands in, so stopRuleText is not asked about 0.
TextKey_Idx explanationOf(int term, const guanqia& stage) {
    if (term == goalTerm) return goalTextOf(stage.gqTarget[0]);
    return term == limitTerm ? key_xianzhitiaojianshishijian
                             : stopRuleText(stage.failedStop > 0 ? stage.failedStop : GQLIMIT_SHENGQI).full;
}

// A hint in m_currResetGqBig wins and works once, because the exchange puts -1 back. Without one,
// the furthest stage that is not locked is taken: first cleared, second open and third locked
// gives 1.
int takeStageToChoose(const gqIndex& progress) {
    const int hinted = std::exchange(app().m_currResetGqBig, -1);
    if (hinted != -1) return hinted;
    return progress.three != stageLocked ? 2 : progress.two != stageLocked ? 1 : 0;
}

// Searches up to and including m_finFqIdx. A level is unfinished while the lowest of its three
// states is below stageCleared, so cleared, cleared, open is a hit. If nothing is left, the result
// is 0, the first level.
int firstUnfinishedLevel(int from) {
    for (int level = from; level <= qzt::Globle::m_finFqIdx; ++level) {
        const gqIndex& progress = profile().m_gq.at(level);
        if (std::min({progress.one, progress.two, progress.three}) < stageCleared) return level;
    }
    return 0;
}

}  // namespace

void bigMapView::showSelectGqView(int i, int /*curSelect*/) {
    if (tutor().at(lesson::upgrade, 4) && !tutor().isCompleete) tutor().clickTeach();
    // Cleared before any early return, so a special level looked at earlier does not stay selected
    // in app().
    app().m_SpecialGq = -1;
    if (i > qzt::Globle::m_finFqIdx) return;

    const int restaurant = restaurantOfLevel(i);
    // The first level of a closed restaurant stands for the restaurant itself, so a tap on it
    // leads to the opening and not to a level panel.
    if (i == firstLevelOf(restaurant) && !profile().isRestaurantOpen(restaurant)) return unlockCanTing(restaurant);
    if (!m_cueSeleGqbut) return passGates(i, {.needStars = 0.25f, .needEnergy = 0.25f, .panel = 0.25f});

    // The shield is up just for the pulse. It comes down before passGates, which may open
    // something the player has to tap.
    m_touchShield->show();
    tween::kill(*m_cueSeleGqbut);
    // Scale 1 is restored after the kill, since an interrupted pulse could have left the button
    // smaller.
    tween::scale(m_cueSeleGqbut->setScale(1), 0.85f, pulseTime).ease(Ease::Linear).loop(2, true).then(*this, [this, i] {
        m_touchShield->hide();
        passGates(i, {.needStars = 0.45f, .needEnergy = 0.3f, .panel = 0.5f});
    });
}

// Stars are tested before energy, so a player short of both sees the star popup alone. The stars
// earned in the level's own restaurant are held against unlockStart of its first stage: 10 of 12
// opens m_needGq showing both numbers.
void bigMapView::passGates(int level, OpeningTimes times) {
    const int stars = profile().m_cantingLockStar.at(restaurantOfLevel(level));
    const int starsNeeded = tables().levelData.at(stageRecordOf(level, 0)).unlockStart;
    if (stars < starsNeeded) {
        // findGq starts from this restaurant, because that is where the missing stars can be
        // earned.
        m_curNeedFinRes = restaurantOfLevel(level);
        m_needGq->child(0).child("num").label().setText(progressText(stars, starsNeeded));
        openPopup(*m_needGq, times.needStars);
        return;
    }
    logInfo("点击了");  // "tapped"
    if (profile().m_power < energyPerStage) {
        openPopup(*m_needPowerTip, times.needEnergy);
        return;
    }
    // The body is at scale 0 when this returns, so fillPanel changes the content before the player
    // sees it. releaseTutorial has to wait until the panel has grown.
    growPanel(*mask, times.panel).then(*this, &bigMapView::releaseTutorial);
    fillPanel(level);
}

/// Lets a lesson run that has been waiting for the panel.
void bigMapView::releaseTutorial() {
    if (tutor().m_curStep == lesson::toppings && profile().m_curGqNuM > 0) tutor().isCompleete = false;
    // Levels count from 0, so index 6 is the panel titled "Level 7".
    if (tutor().m_curStep == lesson::boosters && m_curSeleGq == boosterLessonLevel) tutor().isCompleete = false;
    enableInput(true);
}

void bigMapView::fillPanel(int level) {
    // Must come first: refreshSelectGq, called further down, works out the stage record from it.
    m_curSeleGq = level;
    const gqIndex& progress = profile().m_gq.at(level);
    mask->child(0)
        .child("title/Text")
        .label()
        .setText(localised(fmt::format("Level {}", level + 1), fmt::format("第{}关", level + 1)));
    showStageEntries(*m_seleGqView, progress);
    if (profile().m_mainGqNum == stageRecordOf(level + 1, 0)) {
        m_seleGqView->child("star/3/money").child(0).label().setNumber(tables().levelData.at(level).unlockReward[1]);
    }
    showBoosters();
    refreshSelectGq(takeStageToChoose(progress));
    m_seleGqView->show();
}

// Makes curGq, 0 to 2, the stage to be played. desInt is kept for shownStage, and the fields of
// app() carry the choice beyond the panel.
void bigMapView::refreshSelectGq(int curGq) {
    // An open tooltip would still describe the stage chosen before.
    hideDesTip();
    playClick();
    desInt = app().currLevelIndex = stageRecordOf(m_curSeleGq, curGq);
    // This points at the record inside the profile, not at a copy, so whatever is written through
    // it changes the player's progress.
    app().m_curGq = &profile().m_gq.at(m_curSeleGq);
    app().m_curGqId = curGq;

    const guanqia& stage = tables().levelData.at(desInt);
    markChosen(m_seleGqView->child("star").child(curGq));
    m_seleGqView->child("tip/text").label().setText(stage.name);
    showTerms(*m_seleGqView, stage);
}

void bigMapView::markChosen(Node& entry) {
    if (m_curTweener) m_curTweener->kill();
    // The previous shake can be stopped at any angle, so all entries are straightened before the
    // new one starts.
    for (Node* each : entry.parent()->children()) each->setRotation(0);
    m_curTweener = tween::shakeRotation(entry, 100, {.strength = {0, 0, 10}, .fadeOut = false});
    m_seleGqView->child("chosen").setX(entry.position().x);
}

void bigMapView::showSelectSpecialGq(int id) {
    // It is played as stage 0, in the kitchen of the main level that reveals it, whatever was played last.
    app().m_curGq = &profile().m_specialGq.at(id);
    app().m_SpecialGq = id;
    app().m_curGqId = 0;
    // Id 1001 is revealed by level 30, so this becomes the record of level 30, stage 0, while the
    // terms shown come from SpeciallevelData. withId throws for an id outside its table.
    app().currLevelIndex = stageRecordOf(SpecialLevel::withId(id).revealedBy, 0);
    // Has to precede the next two calls: showBoosters and shownStage check whether specialMask is
    // active and would otherwise serve the main panel.
    growPanel(*specialMask, 0.5f);
    showBoosters();
    showTerms(specialMask->child(0), shownStage());
}

Node& bigMapView::openPanelContent() const {
    return specialMask->active() ? specialMask->child(0) : *m_seleGqView;
}

// The special branch relies on m_SpecialGq from showSelectSpecialGq, the other on desInt from
// refreshSelectGq, so a stage must have been shown before this is called.
const guanqia& bigMapView::shownStage() const {
    return specialMask->active() ? tables().SpeciallevelData.at(app().m_SpecialGq) : tables().levelData.at(desInt);
}

void bigMapView::showDesTip(int index) {
    playClick();
    // Hiding all of them first keeps at most one tooltip open.
    hideDesTip();
    Node& tip = m_desTip->child(index);
    // One set of tooltips serves both panels, so its place is taken from the open one each time.
    // Index 2 moves the third tooltip to the "stop" row.
    tip.setWorldPosition(openPanelContent().child("limit").child(termNames.at(index)).worldPosition());
    tip.child("des").show().child("Text").get<CustomText>().flushTextKey(explanationOf(index, shownStage()));
}

void bigMapView::hideDesTip() {
    for (Node* tip : m_desTip->children()) tip->child("des").hide();
}

// The marks are drawn from the picks in the profile, not from any state of the panel, so this must
// be called again after a pick changes.
void bigMapView::showBoosters() {
    for (int kind = 0; kind < preLevelBoosterCount; ++kind) {
        Node& booster = openPanelContent().child("select").child(kind);
        booster.child("num").label().setNumber(profile().owned(kind));
        for (const char* mark : {"get", "get_jiao"}) booster.child(mark).setActive(profile().boosterPick(kind));
    }
}

void bigMapView::useDj(int i) {
    if (i < 0 || i >= preLevelBoosterCount) return;
    hideDesTip();
    if (profile().owned(i) < 1) {
        showShop(shopView::boosterTab);
        // Its ribbon and close button would stand out above the shop's.
        if (openShop_) (panelUnderShop_ = specialMask->active() ? specialMask : mask)->opacity = 0;
        return;
    }
    playClick();
    // boosterPick gives a reference into the profile. A second tap takes the pick back, and the
    // number owned is not reduced here.
    profile().boosterPick(i) = !profile().boosterPick(i);
    showBoosters();
}

void bigMapView::startGame() {
    // A main level has had its energy tested in passGates; a special level arrives here untested.
    if (specialMask->active() && !profile().hasUnlimitedEnergy() && profile().m_power < energyPerStage) {
        openPopup(*m_needPowerTip);
        return;
    }
    // Set after the energy test, so a refused start can be tried again, while a second tap during
    // the scene change costs no more energy.
    if (std::exchange(leaving_, true)) return;
    app().m_roleTarPos = -1;
    // Must run before the deduction. Leaving from 50 stamps the present time; leaving from 49
    // keeps the earlier stamp.
    if (profile().m_power == fullEnergy) profile().m_lastPowerTime = platform::now();
    if (!profile().hasUnlimitedEnergy()) profile().m_power -= energyPerStage;
    app().isShowWatch = false;
    playClick();
    app().changMapGameScene();
}

void bigMapView::closeSeleView() {
    closePanel(*mask);
}

void bigMapView::closeSpecialSeleView() {
    closePanel(*specialMask);
}

void bigMapView::closePanel(Node& panel) {
    hideDesTip();
    playClick();
    // Picks do not outlive a closed panel. startGame does not pass through here, so they are still
    // set when the scene changes.
    profile().clearBoosterPicks();
    closePopup(panel, 0.4f).ease(Ease::InBack);
}

void bigMapView::hideNeedPowerTip() {
    playClick();
    closePopup(*m_needPowerTip, popupClosingTime).ease(Ease::InBack);
}

void bigMapView::hideTip(bool isRes) {
    playClick();
    closePopup(isRes ? *m_needGq_NoStar : *m_needGq, popupClosingTime).ease(Ease::Linear);
}

// m_curNeedFinRes was set along with the popup, by passGates or showRestaurantStars. The level
// found goes through showSelectGqView and so meets the same gates as a tapped one.
void bigMapView::findGq(bool isRes) {
    const int level = firstUnfinishedLevel(firstLevelOf(m_curNeedFinRes));
    hideTip(isRes);
    showSelectGqView(level);
}
