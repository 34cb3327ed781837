/*
 * Runs the sign-in calendar and the window of today's gift. Every claim goes through getReward,
 * which sets the visit's flags, pays through the profile, and then redraws everything with
 * refreshDate. The texts, buttons and ticks are derived from the profile and from isGetRewardOne
 * and m_isDoubled. curRewardIdx keeps pointing at the claimed day after the claim, while
 * nextDayIndex follows the profile.
 */
#include "rewards/sign_in.hpp"

#include "engine/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/chef.hpp"
#include "framework/widgets/custom_text.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"

namespace {

constexpr float besideDoubleButton = -84.4f;
constexpr float tickTime = 1;

bool isTaken() {
    return profile().m_isGetDailyReward;
}

// The profile counts days from 1, the nodes from 0: day 3 is child 2.
int nextDayIndex() {
    return profile().m_curDailyRewDay - 1;
}

void showOnlyChild(Node& parent, int index) {
    for (int i = 0; i < parent.childCount(); ++i) parent.child(i).setActive(i == index);
}

void showTick(Node& day, const char* clip) {
    Rig& tick = day.child("ske").show().rig();
    // The clip must be set before the restart, which plays it from the beginning.
    tick.startingClip = clip;
    tick.restart();
}

}  // namespace

void dailyReportView::onStart() {
    initPanel();
    curRewardIdx = nextDayIndex();
    showSwitches();
    m_setCh->setActive(isChinese());
    m_setEn->setActive(!isChinese());
    dressChef(*ske, "standby1");
}

void dailyReportView::initPanel() {
    window().child("btn_double").onTap(*this, &dailyReportView::watchAddDj);
}

Node& dailyReportView::window() const {
    // The days node sits directly in the window, so its parent also holds the buttons.
    return *m_dailyRewardPawn->parent();
}

void dailyReportView::openDailyView() {
    playClick();
    refreshDate();
    openPopup(*m_dailyPancel, 0.5f);
}

void dailyReportView::refreshDate() {
    checkDay();
    showRewardWindow();
    showDays();
    showButtons();
}

void dailyReportView::checkDay() {
    // Comes first, because the checks below read the daily state from the profile.
    profile().getDailyData();
    // An untaken gift means a new claim is due, so the flags of an earlier one are dropped, even
    // if the map has stayed open.
    if (!isTaken()) isGetRewardOne = m_isDoubled = false;
    // Once the gift is taken the index is left alone, so that the celebration and the tick still
    // find the claimed day. -1 means that no day has been set yet.
    if (!isTaken() || curRewardIdx == -1) curRewardIdx = nextDayIndex();
}

void dailyReportView::showRewardWindow() {
    Node& body = m_rewardGm->child(0);
    body.child("get").setActive(!isTaken());
    body.child("hasget").setActive(isTaken()).child("btn_again").setActive(isBonusOpen());
    showOnlyChild(body.child("icon"), curRewardIdx);
}

void dailyReportView::showDays() {
    for (int i = 0; i < SavedProfile::signInDays; ++i) {
        Node& day = m_dailyRewardPawn->child(i);
        day.child("yesget").setActive(i == nextDayIndex());
        day.child("ske").hide();
        if (i < nextDayIndex()) showTick(day, "gou2");
    }
    showOnlyChild(window().child("reward/icon"), nextDayIndex());
    m_rewardTxt->flushTextKey(isTaken() ? key_mingtijiangli : key_jinrijiangli);
}

void dailyReportView::showButtons() {
    window().child("reward").get<Button>().interactable = !isTaken();
    window().child("btn_double").setActive(!isTaken());
    window().child("btn_bonus").setActive(isBonusOpen());
    // With the double button hidden, the remaining one moves to the middle.
    window().child("btn_get").setX(isTaken() ? 0 : besideDoubleButton);
    m_messageTip->flushTextKey(isTaken() ? key_jidemingtianlingqujiangli : key_huanyinghuilailingqujiangli);
    m_getButTxt->flushTextKey(isTaken() ? key_guanbi : key_get_directly);
}

void dailyReportView::getButClick() {
    playClick();
    profile().saveFile();
    if (!isTaken()) return getReward(false, true);
    closePopup(*m_dailyPancel, 0.35f).ease(Ease::InBack);
}

void dailyReportView::getRewardForBut() {
    if (!isTaken()) getReward(false, true);
}

void dailyReportView::watchAddDj() {
    analytics().adEvent("ads_doubledayreward");
    playRewardVideo({*this, &dailyReportView::watchSuccess}, VideoToast::watchFailed);
}

// Decided when the video has ended: an untaken gift is claimed doubled, and one already claimed
// plainly gets its second share without using up another day.
void dailyReportView::getRewardForButDouble() {
    if (!isTaken()) {
        getReward(true, true);
    } else if (isBonusOpen()) {
        getReward(false, false);
    }
}

void dailyReportView::getReward(bool isDouble, bool isNeedDay) {
    // The flags are equal in both video claims: (true, true) doubles at once, (false, false) adds
    // the bonus later. The plain claim is (false, true).
    const bool byVideo = isDouble == isNeedDay;
    (byVideo ? m_isDoubled : isGetRewardOne) = true;
    profile().getDailyReward(isDouble, isNeedDay);
    profile().saveFile();
    playClick();
    rejoice();
    // Needs the flags set above, since the bonus buttons depend on them.
    refreshDate();
    // Has to follow refreshDate, because showDays hides every tick before it draws the old ones.
    if (isNeedDay) tickClaimedDay();
    if (isGetRewardOne) after(2.5f, &dailyReportView::showCloseBut);
    if (byVideo) after(2, &dailyReportView::hiePawn);
}

void dailyReportView::rejoice() {
    ske->play("happy", false);
    ske->queue("standby1", true);
    // signInReward takes the day from 1, hence the + 1.
    if (PlayerManager::signInReward(curRewardIdx + 1).kind == DAOJU_COIN) celebrate(*this, m_coinPre, node());
}

void dailyReportView::tickClaimedDay() {
    showTick(m_dailyRewardPawn->child(curRewardIdx), "gou");
    // After the seventh day the calendar begins afresh, without this tick.
    after(tickTime, &dailyReportView::showDays);
}

void dailyReportView::showGetRewardTip() {
    // The backdrop's image stays off while the gift window is open; hieRewardPawn turns it on
    // again once that window has closed.
    m_dailyPancel->image().setEnabled(false);
    openPopup(*m_rewardGm, 0.3f);
}

void dailyReportView::hieRewardPawn() {
    playClick();
    closePopup(*m_rewardGm, 0.3f).then(*this, [this] { m_dailyPancel->image().setEnabled(true); });
}

void dailyReportView::hiePawn() {
    hieRewardPawn();
    refreshDate();
}

void dailyReportView::showCloseBut() {
    Node& close = m_rewardGm->child(0).child("close");
    // A bonus after a plain claim schedules this a second time; a button already shown is not
    // popped in again.
    if (!close.active()) popIn(close.show(), 0.4f);
}
