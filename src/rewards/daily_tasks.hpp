#pragma once

#include <string>

#include "rewards/goal_screen.hpp"

struct dailyTaskItem;

/// Today's four tasks and the chest that three of them open. The profile draws and counts the tasks; this pays them.
class dailyTestView : public GoalScreen {
public:
    static constexpr int tasksForChest = 3;
    static constexpr int chestDiamonds = 30;

    Ref<Node> m_dailyTaskPance;  // a row for each slot
    Ref<Label> m_timeTxt;
    Ref<Image> m_tarImage;            // the chest; its child 0 is the count, and "btn_ad" and "claimed" stand beside it
    Ref<Node> tx;                     // the chest while it opens
    Template m_moneyItem, m_RmbItem;  // bursts of coins and of diamonds
    Template m_flyingDiamond;

    void onCreate() override;
    void onFrame() override;
    /// Pays a chest that is still opening.
    void onDestroy() override { payChest(); }
    void close() override;

    /// The time to midnight as "HH:MM:SS".
    static std::string getTime();

    /// Claims the task with this id; a booster is shown in a popup first.
    void getRewardTip(int index);
    /// Pays the task chosen last, once.
    void getReward();
    void hiePawn();
    void goTarget(int index);

    /// Opens the chest if it has been earned.
    void getGift();
    /// Asks for the video that opens it at double value.
    void watchAdForReward();

private:
    void refreshData();
    void showChest();
    void pay(const dailyTaskItem& item);
    /// The effects (tx) of coins and of diamonds.
    void createTx();
    void createTx2();

    void watchSuccess();
    void setChestMultiplier(int multiplier);
    /// What rises from the opening chest; its child 0 is the amount.
    Node& chestPrize() const;
    void showGifttx();
    void showGiftGx();
    void createGift();
    void showGiftHide();
    void payChest();

    int curRewardId = -1;  // the task being claimed
    int mul = 1;           // of the chest
    bool m_isChestUnpaid = false;
};
