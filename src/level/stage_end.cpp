#include <algorithm>

#include "engine/engine.hpp"
#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/analytics.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/progress_reports.hpp"
#include "shop/reward_presenter.hpp"

namespace {

constexpr float closingTime = 4;  // seconds that the customers get to pay and leave

}  // namespace

void canting::isSuccess() {
    if (m_gqLimit == GQCONDITION_NUM) checkCustomerLimit();
    if (m_gqLimit == GQCONDITION_TIME) checkTimeLimit();
}

void canting::checkCustomerLimit() {
    if (m_gqLimitNum > 0 || m_curCustomerCount > 0) return;
    m_isGameOver = true;
    if (goalReached()) {
        success();
    } else if (isUseFuhuo) {
        isLost = true;
        m_cantingView->showFailPancel();
        profile().saveFile();
    } else {
        offerRevive();
    }
}

void canting::checkTimeLimit() {
    if (m_isStart) m_gqLimitNum = std::max(m_gqLimitNum - frameTime(), 0.f);
    if (m_gqLimitNum > 0) {
        m_isCanWait = true;
        return;
    }
    // What the customers pay on their way out still counts, so the result waits until they have gone.
    if (goalReached() || m_isStart) customerLeave();
    if (!goalReached()) m_isStart = false;
    if (!isAllLeave) return;
    m_isGameOver = true;
    goalReached() ? success() : offerRevive();
}

void canting::offerRevive() {
    if (!std::exchange(m_cantingView->isShowFu, true)) m_cantingView->showFuHuoDj(m_gqLimit);
}

void canting::resume(int extra) {
    m_gqLimitNum += extra;
    m_isStart = true;
    isAllLeave = false;
    m_isGameOver = false;
}

void canting::customerLeave() {
    m_isCanWait = false;
    for (roleLogic* customer : waitingCustomers()) {
        if (customer->isLeave) continue;
        customer->changeStates();
        customer->isNeedHungry = false;
    }
    after(closingTime, &canting::isAllCustomerLeave);
}

void canting::doStopThing(gqStop gq) {
    if (m_isGameOver || !hasStopRule() || gq != m_gqStop) return;
    // Once the time is up the guests are leaving and the player may only tidy up: food that spoils now breaks no
    // rule, as guests sent away then leave without anger, so the revive is still offered.
    if (m_gqLimit == GQCONDITION_TIME && m_gqLimitNum <= 0) return;
    m_isGameOver = true;
    customerLeave();
    m_cantingView->showFailTip();
}

void canting::readyGameOver() {
    m_cantingView->showFailTip();
}

void canting::isFalied() {
    m_isGameOver = true;
    if (goalReached()) return success();
    analytics().gqFail(app().currentLevel(), app().m_curGqId, "关卡失败");
    report::earnings(m_cantingType, m_curMoney);
    isLost = true;
    m_cantingView->showFailPancel();
    profile().saveFile();  // a stage's result is kept as soon as it is known
}

void canting::success() {
    m_cantingView->refreshSuccess();
    if (std::exchange(isEnd, true)) return;
    analytics().gqPass(app().currentLevel(), app().m_curGqId);

    const int takings = app().m_SpecialGq == -1 ? recordMainWin() : recordSpecialWin();
    if (m_cantingView->isShowReward) paySpecialReward();
    profile().addCoins(payout());
    int& restaurantTakings = profile().m_cantingMoney[m_cantingType];
    restaurantTakings = saturatingAdd(restaurantTakings, takings);

    report::earnings(m_cantingType, m_cantingType == RESTAURANT_TYPE_BINGJILING ? m_curMoney : takings);
    report::win(m_cantingType, isShaoJiao, isDiuQi);
    m_cantingView->gameSuccess();
    profile().saveFile();  // a stage's result is kept as soon as it is known, not when its panel is left
}

int canting::recordMainWin() {
    PlayerManager& player = profile();
    gqIndex& level = *app().m_curGq;
    const int stage = app().m_curGqId;
    player.m_newAtciveVal += m_getCommboNum;
    if (level.stage(stage) == stageOpen) {
        level.stage(stage) = stageCleared;
        if (stage + 1 < stagesPerLevel) level.stage(stage + 1) = stageOpen;
        if (stage == 0) unlockNextLevel();
        ++player.m_cantingLockStar[m_cantingType];
        player.m_mainGqNum = std::min(player.m_mainGqNum + 1, qzt::Globle::m_mainGqNum);
    }
    return payout();
}

void canting::unlockNextLevel() {
    PlayerManager& player = profile();
    const int next = app().currentLevel() + 1;
    // The first level of another restaurant is opened by stars instead.
    if (next % levelsPerRestaurant == 0) return;
    if (player.m_gq.at(next).one == stageLocked) player.m_gq.at(next).one = stageOpen;
    if (player.m_curGqNuM == next - 1) player.m_curGqNuM = next;
}

int canting::recordSpecialWin() {
    gqIndex& level = *app().m_curGq;
    if (level.one != stageLocked) return m_gqData->unlockReward[0];
    level.one = stageOpen;  // which, for a special level, means won
    return 0;
}

void canting::paySpecialReward() {
    profile().addDiamonds(m_gqData->specialRewardNum[0]);
    const int boosters = m_gqData->specialRewardNum[1];
    if (boosters != 0) profile().grant(m_gqData->specialRewardType[1], boosters);
}

void canting::watch() {
    if (profile().m_getDoubRewardNum < 1) return;
    analytics().adEvent("ads_doublerewards");
    shopAbout::instace->watch(*m_nextBut, *m_doubleBut, m_curMoney);
}
