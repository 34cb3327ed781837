/*
 * Pays the two rewards for playing: the online rewards, taken one after another, and the goals of
 * the event, claimed in any order. Online progress is a count that doubles as the index of the
 * next reward, while event claims are bits in a mask. Both pay through grantAndAnnounce, then save
 * the profile and redraw their marks from it.
 */
#include <fmt/format.h>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "framework/data/constants.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "platform/services.hpp"
#include "rewards/activity_centre.hpp"
#include "shop/reward_presenter.hpp"

namespace {

bool isOnlineRewardLeft() {
    return profile().m_onLineRewardNum < std::ssize(onlineRewards);
}

// Bit `index` stands for that goal: a mask of 5 (binary 101) means that goals 0 and 2 are claimed.
bool isEventGoalClaimed(int index) {
    return profile().m_hasGetActiveVal & 1 << index;
}

void grantAndAnnounce(Reward reward) {
    shopAbout::instace->showSuccess(reward);
    profile().grant(reward.kind, reward.amount);
}

}  // namespace

void activeViewManager::intOnline() {
    for (int i = 0; i < std::ssize(m_getAnim); ++i) m_getAnim[i]->setActive(i < profile().m_onLineRewardNum);
    m_onlineOffer->setActive(isOnlineRewardLeft());
}

void activeViewManager::updateOnlineCountdown() {
    const float played = profile().m_curOnlineTime;
    // Exactly 300 seconds still counts as waiting and shows 0; the countdown goes away just after
    // that.
    const bool isWaiting = played <= secondsPerOnlineReward;
    m_timeTxt->node().parent()->setActive(isWaiting);
    if (isWaiting) m_timeTxt->setText(getStrTime(secondsPerOnlineReward - int(played)));
}

void activeViewManager::watchOnline() {
    // Numbered from 1, while m_onLineRewardNum counts from 0: the third reward is reported as
    // "zaixian3".
    analytics().watchGuangGao(fmt::format("zaixian{}", profile().m_onLineRewardNum + 1));
    playClick();
    playRewardVideo({*this, &activeViewManager::watchOnlineSuccess});
}

void activeViewManager::watchOnlineSuccess() {
    getOnlineReward(profile().m_onLineRewardNum);
}

void activeViewManager::getOnlineReward(int val) {
    if (!isOnlineRewardLeft()) return;
    if (val >= 0 && val < std::ssize(onlineRewards)) {
        grantAndAnnounce(onlineRewards[val]);
        ++profile().m_onLineRewardNum;
        // Starts the wait for the next reward afresh.
        profile().m_curOnlineTime = 0;
    }
    profile().saveFile();
    intOnline();
}

void activeViewManager::showEvent() {
    initNewActive();
    // The full bar is the last goal, so 300 points of 450 fill two thirds. The cast avoids an
    // integer division.
    m_curValSlider->setValue(float(profile().m_newAtciveVal) / eventGoals.back().points);
    m_lastTimeTxt->setText(getPowerAddTime());
    m_desImage->setNativeSize();
    m_crVl->setNumber(profile().m_newAtciveVal);
}

void activeViewManager::initNewActive() {
    for (int i = 0; i < std::ssize(newActiveGou); ++i) newActiveGou[i]->setActive(isEventGoalClaimed(i));
}

std::string activeViewManager::getPowerAddTime() {
    // Only whole hours are taken off: after 25.5 hours, 72 - 25 leaves 47, shown as 1 day and 23
    // hours.
    const int hours = eventHours - int(platform::now().secondsSince(profile().m_starActiveTime) / 3600);
    return isChinese() ? fmt::format("剩余:{}天{}小时", hours / 24, hours % 24)
                       : fmt::format("{}Day{}Hours", hours / 24, hours % 24);
}

void activeViewManager::getNewActiveReward(int idx) {
    const EventGoal& goal = eventGoals.at(idx);
    if (profile().m_newAtciveVal < goal.points) {
        // Short of the goal, a tap only opens or closes its hint. With 200 points, goal 1 (300)
        // does this while goal 0 (150) pays.
        rewardTip[idx]->setActive(!rewardTip[idx]->active());
    } else if (!isEventGoalClaimed(idx)) {
        // Marks the goal as claimed, so another tap falls through both branches and pays nothing.
        profile().m_hasGetActiveVal |= 1 << idx;
        analytics().getNewActiveReward(fmt::format("newActive_{}", goal.diamonds));
        grantAndAnnounce({DAOJU_RMB, goal.diamonds});
        after(0.3f, &activeViewManager::playAudio);
    }
    profile().saveFile();
    initNewActive();
}
