/*
 * Brings the world map up to date when it starts, then on each frame polls what may have changed
 * since. Arrival takes one of two paths: the map scrolls to a restaurant that is ready, or it may
 * open the hinted level and offer the sign-in calendar. Lessons come after that, so the pointer to
 * the second level can stay away from an open panel. Hints come from the app controller, progress
 * and finished lessons from the profile, and the running lesson from the tutorial director.
 */
#include "map/world_map.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/object_pool.hpp"
#include "framework/widgets/chef.hpp"
#include "framework/widgets/falling_diamond.hpp"
#include "map/restaurant_gates.hpp"
#include "platform/services.hpp"
#include "shop/weekly_card.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

constexpr int pooledDiamonds = 40;
/// The levels below this one are all on the first screen of the map.
constexpr int firstScrolledLevel = 6;
/// How far right of the first level's place on the screen the chef is put.
constexpr float scrollLead = 150;

// Highest unlocked levels at which something happens on arrival.
constexpr int quietLevel = 7;  // nothing opens by itself
// A threshold, tested with "less than", whereas quietLevel stands for that one level alone.
constexpr int signInLevel = 8;

/// This level is offered only once the player has learnt to upgrade.
constexpr int levelAfterUpgradeLesson = 3;

// True at the exact number of stars and at one more: a gate of 20 gives true for 20 and 21, false
// for 19 and 22.
bool hasJustEarned(const RestaurantGate& gate) {
    return gate.stars() == gate.starsNeeded || gate.stars() == gate.starsNeeded + 1;
}

}  // namespace

void bigMapView::initMapView() {
    GameobjectPool::getIntance().addPools(rmbEft::poolName, pooledDiamonds);
    m_marivendBut->rig().play(isChinese() ? "animation2" : "animation", true);
    dressChef(m_role->rig(), "map_standby");
    app().saveFiles();
    enableInput(true);
    m_clothButton->setActive(profile().m_curGqNuM >= wardrobeLevel);
    if (isShowUnlockTx) greetArrival();
    refreshUnlockSigns();
    startCostumeLesson();
    refreshCanTingLevel();
    refreshWeeklyCard();
    refreshButton();
    updateWatchAdRmb();
    start(teachTwoLevel());
}

// A ready restaurant takes precedence; the level hint then stays set, and the sign-in calendar is
// not marked as shown.
void bigMapView::greetArrival() {
    if (const RestaurantGate* gate = RestaurantGate::firstReady()) {
        tween::value(node(), m_bigMapLu->value(), gate->scrollValue, 1, [this](float to) { m_bigMapLu->setValue(to); });
    } else if (profile().m_curGqNuM != quietLevel) {
        openHintedLevel();
        offerSignIn();
    }
}

void bigMapView::openHintedLevel() {
    if (!app().m_isShowNext) return;
    // Returns with m_isShowNext still set, so a later call can open the level once the upgrade
    // lesson is finished.
    if (app().m_nextId == levelAfterUpgradeLesson && !profile().isStepFinished(lesson::upgrade)) return;
    showSelectGqView(app().m_nextId);
    app().m_isShowNext = false;
}

void bigMapView::offerSignIn() {
    if (profile().m_curGqNuM < signInLevel || profile().lisShowQiandao) return;
    // While either restaurant has just been earned the calendar is held back without setting
    // lisShowQiandao, so a later arrival can still offer it.
    if (hasJustEarned(RestaurantGate::of(RESTAURANT_TYPE_NIUPAI))) return;
    if (hasJustEarned(RestaurantGate::of(RESTAURANT_TYPE_HAIXIAN))) return;
    signInDue();
    profile().lisShowQiandao = true;
}

void bigMapView::startCostumeLesson() {
    if (profile().m_curGqNuM != wardrobeLevel || profile().isStepFinished(lesson::costumes)) return;
    // A player who already owns this costume has nothing left to learn, so the lesson is closed,
    // in the tutor too if it is the current one.
    if (profile().m_clothData.at(CLOTHTYPR_BQM)) {
        profile().m_teachStep.at(lesson::costumes).isFinsh = true;
        if (tutor().m_curStep == lesson::costumes) tutor().isCompleete = true;
    } else if (!tutor().m_curGm) {
        tutor().setTeachStep(lesson::costumes);
    }
}

Routine bigMapView::teachTwoLevel() {
    // By the next frame initMapView has finished, so the checks below see any panel or lesson it
    // opened.
    co_await nextFrame();
    if (profile().m_NextGqNum != 2 || m_seleGqView->shown() || !tutor().m_teachGm) co_return;
    // A lesson of the map's own would be left half told, with its guide on the screen for good.
    if (tutor().m_curIndex != -1) co_return;
    // Removes the pointer of an earlier run, so that two never show together.
    if (secondLevelPointer_) secondLevelPointer_->destroy();
    secondLevelPointer_ = instantiate(tutor().m_teachGm, *tutor().m_canvas);
    GuidView& guide = *secondLevelPointer_->findBelow<GuidView>();
    for (const Ref<Node>& part : {guide.m_Role, guide.m_tip, guide.mTxtPanel}) part->hide();
    guide.setTargetObject(m_butPawn->child(0).child(1), *tutor().m_canvas, false);

    tutor().m_curGm = secondLevelPointer_;
    // Reopens the toppings lesson even if it was finished, and makes it the tutor's current one,
    // with the pointer as its guide.
    profile().m_teachStep.at(lesson::toppings).isFinsh = false;
    tutor().m_curStep = lesson::toppings;
    tutor().m_teachNum = 0;
}

void bigMapView::onBigLuValue() {
    if (profile().m_curGqNuM < firstScrolledLevel) return;
    // A negative m_roleTarPos means no target is set, and the highest unlocked level is used.
    const int level = app().m_roleTarPos >= 0 ? app().m_roleTarPos : profile().m_curGqNuM;
    const float distance = std::trunc(levelButton(level).position().x - levelButton(0).position().x);
    const float scrollable = m_butPawn->size().x - m_butPawn->parent()->size().x;
    // With a distance of 1200 and 1000 scrollable, 1200 − 150 = 1050 is cut to 1000 and the
    // content moves to x = −1000. std::clamp needs scrollable to be at least 0, so the content
    // must not be narrower than its parent.
    m_butPawn->setAnchoredPosition({-std::clamp(distance - scrollLead, 0.f, scrollable), 0});
}

Routine bigMapView::setCantingBtnPos() {
    co_await nextFrame();
    onBigLuValue();
}

void bigMapView::onFrame() {
    // The exchange empties panelUnderShop_, so the panel's opacity is restored just once after the
    // shop has gone.
    if (panelUnderShop_ && !openShop_) std::exchange(panelUnderShop_, {})->opacity = 1;
    if (engine().keyDown(Key::Back)) showExitPancel();
    refreshData();
    refreshWeeklyCard();
}

void bigMapView::refreshData() {
    if (mask->active() || specialMask->active()) showBoosters();
    refreshIncome();
    refreshRed();
    if (needUpdateRmbBtn) countDownFreeDiamonds();
}

void bigMapView::refreshRed() {
    task_red->setActive(std::ranges::any_of(profile().dailyTask,
                                            [](const auto& slot) { return profile().isTaskClaimable(slot.first); }));
    achieve_red->setActive(std::ranges::any_of(
        profile().m_achieveList, [](const auto& entry) { return profile().isAchievementClaimable(entry.first); }));
}

void bigMapView::refreshWeeklyCard() {
    Node& badge = m_vipBut->child("days").setActive(profile().isVip);
    if (!profile().isVip) return;
    const std::string days = std::to_string(WeeklyCard(profile(), platform::now()).daysShown());
    badge.child(0).label().setText(localised(days + " days left", "剩余" + days + "日"));
}
