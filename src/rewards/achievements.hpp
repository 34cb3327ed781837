#pragma once

#include <vector>

#include "rewards/goal_screen.hpp"

class ScrollList;
class TabviewView;

/// The list of achievements (chengjiu). It pays the tiers that have been reached; progress is counted elsewhere.
class chengjiuView : public GoalScreen {
public:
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

    void initPanel();
    /// Orders the rows: claimable, video bonus open, in progress, completed.
    void refreshData();
    void reloadData();
    int ScrollCellNum() const { return int(m_achievelistMain.size()); }
    Node* scrollListItem(TabviewView& tbv, int idx);
    void showAction(Node& row, int idx);

    void showGetRewardTip(int idx);
    void hiePawn();
    void claim();
    void watchDouble();
    void watchExtra(int idx);
    /// Pays a tier `mul` times, or as an extra once more after its plain claim. Each is paid only once.
    void getReward(Tier tier, bool isExtra, int mul);
    void pay(int kind, int amount);

    void goTarget(int idx);
    void upgradeFirstPlainRestaurant();

    std::vector<int> m_achievelistMain;  // the achievement of each row
    Ref<Node> m_adTipPanel;              // the reward popup
    /// The tier in the popup. A row number would not do, as every claim reorders the rows.
    Tier m_offered;
};
