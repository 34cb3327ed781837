/*
 * Shows today's tasks, pays the claimed ones and plays the opening of the chest. The profile keys
 * tasks by slot, which is also the row, while taps carry the task id, so slotOf translates back
 * before a payment. A claim goes through getRewardTip, which stops at a popup for boosters, and
 * then getReward. The chest is marked as taken at once but paid later in a timed sequence, with
 * m_isChestUnpaid carrying the debt until showGiftGx or onDestroy settles it.
 */
#include "rewards/daily_tasks.hpp"

#include <algorithm>
#include <map>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/data/game_data.hpp"
#include "framework/profile/player_manager.hpp"
#include "framework/services/adverts.hpp"
#include "framework/services/analytics.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/widgets/popup.hpp"
#include "framework/widgets/reward_display.hpp"
#include "platform/services.hpp"
#include "shop/currency_bar.hpp"

namespace {

constexpr int flyingDiamonds = 6;

/// The slot that holds a task today, or -1.
int slotOf(int taskId) {
    for (const auto& [slot, task] : profile().dailyTask) {
        if (task.id == taskId) return slot;
    }
    return -1;
}

int claimedTasks() {
    return int(std::ranges::count_if(profile().dailyTask, [](const auto& slot) { return slot.second.isGet; }));
}

bool isChestClaimable() {
    return claimedTasks() >= dailyTestView::tasksForChest && !profile().isGetDailyTaskReward;
}

// The go button shows only while the task is neither claimed nor claimable, so it gives way to the
// claim button and then to the completed mark.
void showTask(Node& row, int slot) {
    const dailyTask& task = profile().dailyTask.at(slot);
    const dailyTaskItem& item = tables().dailyTaskData.at(task.id);
    const bool claimable = profile().isTaskClaimable(slot);
    row.child("des").label().setText(item.des);
    Node& star = row.child("star");
    star.image().setSprite(task.isGet ? earnedStar : emptyStar);
    star.child("Text").label().setText(item.des_two);
    showProgress(star.child("Slider"), star.child("Slider/num"), task.target, item.targetNum);
    showReward(star.child("reward"), star.child("reward/num"), item.rewardType, item.rewardNum);
    star.child("go").setActive(!task.isGet && !claimable);
    star.child("but").setActive(claimable);
    star.child("com").setActive(task.isGet);
}

}  // namespace

void dailyTestView::onCreate() {
    tx->hide();
    for (const auto& [slot, task] : profile().dailyTask) {
        Node& row = m_dailyTaskPance->child(slot);
        row.child("star/go").onTap(*this, &dailyTestView::goTarget, task.id);
        row.child("star/but").onTap(*this, &dailyTestView::getRewardTip, task.id);
    }
    refreshData();
}

void dailyTestView::onFrame() {
    m_timeTxt->setText(getTime());
}

std::string dailyTestView::getTime() {
    const DateTime now = platform::now();
    // At 23:59:30 this is 86370, which leaves 30 seconds; at midnight itself the whole day is
    // left.
    const int sinceMidnight = 3600 * now.hour() + 60 * now.minute() + now.second();
    return qzt::Globle::GetTime(float(DateTime::secondsPerDay - sinceMidnight));
}

void dailyTestView::refreshData() {
    for (const auto& [slot, task] : profile().dailyTask) showTask(m_dailyTaskPance->child(slot), slot);
    showChest();
}

void dailyTestView::showChest() {
    // Four tasks can be claimed but the chest counts to three, so the cap keeps both the count and
    // the picture number within 0 to 3.
    const int claimed = std::min(claimedTasks(), tasksForChest);
    const bool isEmptied = claimed == tasksForChest && profile().isGetDailyTaskReward;
    // The closed chest gives way to tx while that is active, so tx has to be shown or hidden
    // before this method is called.
    m_tarImage->setEnabled(!tx->active());
    m_tarImage->setSprite(isEmptied ? localised("UI/en/task_4", "UI/ch/task_4")
                                    : "UI/view/ui/task_" + std::to_string(claimed));
    Node& chest = m_tarImage->node();
    chest.parent()->child("btn_ad").setActive(isChestClaimable());
    chest.parent()->child("claimed").setActive(isEmptied);
    chest.child(0).setActive(claimed < tasksForChest).label().setText(progressText(claimed, tasksForChest));
}

void dailyTestView::getRewardTip(int index) {
    playClick();
    curRewardId = index;
    const dailyTaskItem& item = tables().dailyTaskData.at(index);
    // Coins and diamonds are paid straight away. A booster waits in the popup, and getReward then
    // relies on the id stored above.
    if (!isBooster(item.rewardType)) return getReward();
    openPopup(node().child("tip"), 0.35f);
    Node& body = node().child("tip/smallTip");
    showReward(body.child("icon"), body.child("num"), item.rewardType, item.rewardNum);
    body.child("tip").label().setText(djName::getDjName(item.rewardType, -1).value_or(""));
}

void dailyTestView::getReward() {
    playClick();
    const int slot = slotOf(curRewardId);
    // Checked again because the popup may stand between the tap and the payment. An id that no
    // slot holds gives -1 and pays nothing.
    if (slot != -1 && profile().isTaskClaimable(slot)) {
        profile().dailyTask.at(slot).isGet = true;
        pay(tables().dailyTaskData.at(curRewardId));
        // Claiming also changes the count on the chest, so the whole screen is redrawn and not
        // just this row.
        refreshData();
    }
    profile().saveFile();
}

void dailyTestView::pay(const dailyTaskItem& item) {
    analytics().taskComplete(item.des);
    profile().grant(item.rewardType, item.rewardNum);
    if (isBooster(item.rewardType)) return hiePawn();
    item.rewardType == DAOJU_COIN ? createTx() : createTx2();
}

void dailyTestView::createTx() {
    celebrate(*this, m_moneyItem, map());
}

void dailyTestView::createTx2() {
    celebrate(*this, m_RmbItem, map());
}

void dailyTestView::hiePawn() {
    playClick();
    closePopup(node().child("tip"));
}

void dailyTestView::goTarget(int index) {
    static const std::map<int, float> mapPositions{{0, 0.f}, {1, 0.2f}, {2, 0.65f}, {32, 0.78f}};
    const dailyTaskItem& item = tables().dailyTaskData.at(index);
    // Map positions are handled here because go would take the number for a restaurant and never
    // move the map. A number without an entry does nothing.
    if (item.toType == mapPosition) {
        if (mapPositions.contains(item.toNum)) scrollMap(mapPositions.at(item.toNum));
    } else if (!go(item.toType, item.toNum)) {
        showLockedTip();
    }
}

void dailyTestView::getGift() {
    playClick();
    if (!isChestClaimable()) return;
    // Both flags are set before the timers start. The first turns away another tap, and the second
    // lets onDestroy pay if the screen goes before the two seconds are over.
    profile().isGetDailyTaskReward = m_isChestUnpaid = true;
    tx->show();
    showChest();
    // The prize pops up after 1 second, the payment and the flying diamonds follow at 2, and the
    // screen is tidied at 2.5.
    after(1, &dailyTestView::showGifttx);
    after(2, &dailyTestView::showGiftGx);
    after(2.5f, &dailyTestView::showGiftHide);
}

void dailyTestView::watchAdForReward() {
    playRewardVideo({*this, &dailyTestView::watchSuccess}, VideoToast::watchFailed);
}

void dailyTestView::watchSuccess() {
    // The multiplier has to be in place before the chest opens, as payChest reads it later: 2
    // times 30 pays 60 diamonds.
    setChestMultiplier(2);
    getGift();
}

void dailyTestView::setChestMultiplier(int multiplier) {
    mul = multiplier;
    // The label is written together with the multiplier, so the amount shown is the amount that
    // payChest adds.
    chestPrize().child(0).label().setText("+" + std::to_string(mul * chestDiamonds));
}

Node& dailyTestView::chestPrize() const {
    return node().child("tx");
}

void dailyTestView::showGifttx() {
    popIn(chestPrize().show(), 0.35f);
}

void dailyTestView::showGiftGx() {
    payChest();
    // The six diamonds leave 0.08 seconds apart, the last one 0.4 seconds after the payment.
    for (int i = 0; i < flyingDiamonds; ++i) after(0.08f * float(i), &dailyTestView::createGift);
}

void dailyTestView::payChest() {
    // Clearing the flag while reading it makes the payment happen once, whether the sequence or
    // the destruction of the screen gets here first.
    if (std::exchange(m_isChestUnpaid, false)) profile().addDiamonds(mul * chestDiamonds);
}

void dailyTestView::createGift() {
    playJingle();
    const Node& counter = map().get<moneyOrPowerView>().m_moneyTip->child("zuanshi").child(0);
    Node& diamond = instantiate(m_flyingDiamond, chestPrize()).setPosition(Vec3(0)).setScale(1.5f);
    // The prize and the counter have different parents, so the flight aims at a world position.
    tween::moveWorld(diamond, counter.worldPosition(), 0.35f).thenDestroy();
}

void dailyTestView::showGiftHide() {
    chestPrize().hide();
    // Comes before showChest, which would otherwise keep the chest picture switched off.
    tx->hide();
    setChestMultiplier(1);
    showChest();
}

void dailyTestView::close() {
    playClick();
    dismissPopup(root());
}
