#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/services/audio_manager.hpp"
#include "level/bonuses.hpp"
#include "level/customer.hpp"
#include "level/level_controller.hpp"
#include "level/level_view.hpp"
#include "level/order_bubble.hpp"
#include "level/progress_reports.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

// Double, so that the float ratio is compared with 0.6 and 0.3 themselves and not with their nearest floats, which
// would leave a ratio of exactly 12 s in 20 out of both bands.
constexpr double fullTipAbove = 0.6, halfTipAbove = 0.3;
constexpr int flyingCoins = 5;
constexpr int firstCheeredCombo = 3;
// The ready-made dishes of the topping lesson have no price, so the goal is credited with what they would have cost.
constexpr int lessonBill = 14, lessonBillCounted = 24;

Node& goalIcon() {
    return canting::instance->m_cantingView->m_targetImage->node();
}

void flyToGoal(Node& token) {
    tween::moveWorld(token, goalIcon().worldPosition(), 0.5f).thenDestroy();
}

}  // namespace

float roleLogic::tip() const {
    if (m_curNaiXin > fullTipAbove) return m_curData->m_reward;
    if (m_curNaiXin > halfTipAbove && m_curNaiXin < fullTipAbove) return m_curData->m_reward * 0.5f;
    return 0;
}

int roleLogic::orderBonus() const {
    return bonus::coins(level().m_cantingType) * bonus::priceFactor() + bonus::costume().xiaofei;
}

void roleLogic::getXiaoFei(int num) {
    if (level().isEnd) return;  // The earnings have been paid out, and the panel must go on showing that sum.
    const int total = num * bonus::priceFactor() + orderBonus();
    level().m_curMoney += total;
    report::tip(level().m_cantingType, total);
}

void roleLogic::createMoney() {
    // Someone who runs out of patience as the stage closes comes here twice.
    if (level().gqTarget == GQTARGET_COIN && !std::exchange(billed_, true)) after(0.1f, &roleLogic::getCoinView);
}

void roleLogic::getCoinView() {
    if (isGetAllfood) m_curSpeed += int(tip() * bonus::priceFactor()) + orderBonus();
    after(1.3f, &roleLogic::addMoney);
    if (m_curSpeed == 0) return;
    for (int coin = 0; coin < flyingCoins; ++coin) after(1 + 0.08f * coin, &roleLogic::createCoin);
    after(1.2f, &roleLogic::getTx);
    m_curMoneyGm = level().moneyPos[m_timerGm->seat];
    m_curMoneyTx = level().moneyTx[m_timerGm->seat];
    m_curMoneyGm->show().rig().play("gold0", true);
}

void roleLogic::createCoin() {
    playSound("au_Gold");
    flyToGoal(instantiate(moneyItem, *m_curMoneyTx));
    m_curMoneyGm->hide();
}

/// The goal's icon swells as the coins arrive.
void roleLogic::getTx() {
    cantingView::pulse(goalIcon());
}

void roleLogic::addMoney() {
    const bool inLesson = tutor().m_curStep == lesson::toppings;
    level().addTargetNum(inLesson && m_curSpeed == lessonBill ? lessonBillCounted : m_curSpeed);
}

void roleLogic::createPanzi(int slot) {
    playSound("au_Good");
    Node& plate = instantiate(panziItem, m_timerGm->holder(slot)).setScale(3);
    tween::scale(plate, 0, 1);
    flyToGoal(plate);
    level().addTargetNum(1);
}

/// Gives a like (zan), if likes are what the stage is about.
void roleLogic::creZan() {
    if (level().gqTarget == GQTARGET_ZAN && isGetAllfood) after(0.1f, &roleLogic::createZan);
}

void roleLogic::createZan() {
    playSound("au_Good");
    report::like(level().m_cantingType);
    // Not under the bubble, which closes before the flight is over.
    Node& like = instantiate(likeItem, *level().moneyTx[m_timerGm->seat]);
    flyToGoal(like.setWorldPosition(m_timerGm->like->hide().worldPosition()));
    level().addTargetNum(1);
}

void roleLogic::showCommboTx() {
    report::comboCoins(level().m_cantingType);
    const int position = level().m_commboNum;
    if (position < firstCheeredCombo) return;
    playSound("au_Combo" + std::to_string(position));
    m_timerGm->showCombo(position, bonus::costume().commboMoney + (position - 1) * bonus::priceFactor());
}
