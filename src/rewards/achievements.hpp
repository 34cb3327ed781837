#pragma once

#include <vector>

#include "rewards/goal_screen.hpp"

class ScrollList;
class TabviewView;

/// The list of achievements (chengjiu). It pays the tiers that have been reached; progress is counted elsewhere.
class chengjiuView : public GoalScreen {
public:
    /// Where the screen waits above the canvas.
    static constexpr float offScreenY = 608;

    Ref<ScrollList> m_listView;
    Template m_coinPr, m_rmbPr;  // bursts of coins and of diamonds

    void onCreate() override;
    void close() override;

private:
    /// One tier of one achievement.
    struct Tier {
        int id = 0;
        int index = 0;
    };

    /// The ids of some achievements, in the order of their rows.
    using Group = std::vector<int>;

    void initPanel();
    /// Orders the rows: claimable, video bonus open, in progress, completed.
    void refreshData();
    Group& groupOf(int id);
    /// Whether the video bonus of a tier has been taken. There is none before the first tier.
    static bool hasWatchAd(int achieveId, int idx);
    void reloadData();
    int ScrollCellNum() const { return int(m_achievelistMain.size()); }
    Node* scrollListItem(TabviewView& tbv, int idx);
    void showAction(Node& row, int idx);

    void showGetRewardTip(int idx);
    void hiePawn();
    void claim();
    void watchDouble();
    void watchSuccessDouble(Tier tier);
    void watchExtra(int idx);
    void watchSuccess(Tier tier);
    /// Pays a tier `mul` times, or as an extra once more after its plain claim. Each is paid only once.
    void getReward(Tier tier, bool isExtra, int mul);
    void pay(int kind, int amount);
    void createCoin();
    void createRmb();

    void goTarget(int idx);
    void upgradeFirstPlainRestaurant();

    Group m_achieveListYes;    // a tier can be claimed
    Group m_achieveListExtra;  // a claimed tier has its video bonus open
    Group m_achievelistNo;     // in progress
    Group m_achievelistCom;    // completed
    Group m_achievelistMain;   // all of them
    Ref<Node> m_adTipPanel;    // the reward popup
    /// The tier in the popup. A row number would not do, as every claim reorders the rows.
    Tier m_offered;
};
