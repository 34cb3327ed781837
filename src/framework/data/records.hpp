#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/data/enums.hpp"

/// The states of a stage in a gqIndex.
inline constexpr int stageLocked = -1, stageOpen = 0, stageCleared = 1;

/// The progress of one level: the states of its three stages.
struct gqIndex {
    int id = 0;
    int one = stageLocked;
    int two = stageLocked;
    int three = stageLocked;

    /// The state of stage 0, 1 or 2.
    int& stage(int index) { return index == 0 ? one : index == 1 ? two : three; }
    int stage(int index) const { return index == 0 ? one : index == 1 ? two : three; }
    bool operator==(const gqIndex&) const = default;
};

/// Whether a tutorial step is finished.
struct teachItem {
    int id = 0;
    bool isFinsh = false;
    bool operator==(const teachItem&) const = default;
};

/// The progress of one achievement.
struct achIsTar {
    int id = 0;
    int curVal = 0;
    std::array<bool, 3> isTarget{};  // the tier's reward has been claimed
    bool operator==(const achIsTar&) const = default;
};

/// One of today's four tasks.
struct dailyTask {
    int id = 0;
    int target = 0;      // progress so far
    bool isGet = false;  // the reward has been claimed
    bool operator==(const dailyTask&) const = default;
};

/// A stage (guanqia): one row of the level table.
struct guanqia {
    std::string name;
    int id = 0;                     // the level; 1000 and above is a special level
    std::array<int, 3> gqTarget{};  // [0] is the goal
    int gqTargetNum = 0;
    int time = 0;
    int lockFood = 0;
    std::array<int, 3> unlockReward{};  // [0] is the coins of the first clear
    int failedStop = GQLIMIT_NONE;      // a gqStop
    int fqLimit = GQCONDITION_NONE;     // a gqLimit
    int fqLimitNum = 0;                 // seconds or customers
    int unlockStart = 0;                // stars of the restaurant that open the level
    bool isSpecial = false;
    std::array<int, 3> specialRewardNum{};   // [0] diamonds and [1] boosters of the first clear
    std::array<int, 3> specialRewardType{};  // [1] is the kind of booster
};

/// One customer of a stage.
struct levelCustomer {
    int m_id = 0;             // the stage record: 3 × level + stage
    std::vector<int> m_food;  // the dishes ordered
    int m_time = 0;           // patience in seconds
    int m_reward = 0;         // the full tip
    int m_breakTime = 0;      // seconds before this customer comes
    int m_customerId = 0;     // 0 is ordinary, k the scene's k-th special customer
};

/// An ingredient or an appliance. Lists are indexed by level − 1.
struct foodUpgrade {
    int id = 0;
    std::string name;
    std::vector<int> money;          // what the ingredient adds to the price of a dish
    std::vector<int> time;           // seconds of work
    std::vector<int> num;            // portions or slots
    std::vector<int> speedMoneyOne;  // [0] is the price of level 2
    std::vector<int> speedMoneyTwo;  // [0] is the price of level 3
    std::string des;
    int lockNum = 0;  // the first stage record that has the item
    int tjNum = 0;    // rank of recommendation (tuijian), lowest first
};

/// The upgrade ladder (chengjian, construction) of a restaurant.
struct chengJianData {
    int id = 0;
    // What the next level asks for, indexed by the current level.
    std::vector<int> m_needMoney;
    std::vector<int> m_needCustomer;
    std::vector<int> m_needGq;  // stars
    std::vector<int> m_upgradeNeedMoney;
    // What a level gives, indexed by level − 1.
    std::vector<int> m_addTime;  // seconds of patience
    std::vector<int> m_addMoney;
    std::vector<int> m_maxMoney;    // cap of the idle income
    std::vector<int> m_moneySpeed;  // idle coins a minute
};

/// An achievement. Lists are indexed by tier.
struct achieveItem {
    int id = 0;
    int type = 0;
    std::vector<std::string> achDes;
    std::vector<int> achTarVal;
    std::vector<int> rewardType;
    std::vector<int> achRewardNum;
    int tarType = 0;  // where the go button leads, and its argument
    int tarNum = 0;
};

/// A task that a day may draw.
struct dailyTaskItem {
    int id = 0;
    std::string des;
    int targetNum = 0;
    int rewardType = 0;
    int rewardNum = 0;
    int unlockNum = -1;  // offered while the highest unlocked level is above it
    int toType = 0;      // where the go button leads, and its argument
    int toNum = 0;
    std::string des_two;
};

/// A costume and its bonuses.
struct clothProp {
    int id = 0;
    int xiaofei = 0;        // coins added to every tip
    int waitTime = 0;       // seconds of patience
    int commboMoney = 0;    // coins for a combo
    int commboTime = 0;     // seconds of the combo window
    int otherTime = 0;      // seconds added to a time limit
    int otherCustomer = 0;  // customers added to a customer limit
    int deleTime = 0;       // seconds taken off all cooking
    int sellType = 0;       // 0 is priced in coins, anything else in diamonds
    int money = 0;
    int m_showIdx = 0;  // place on the costume screen
};

/// One sub-step of the tutorial.
struct teachTsk {
    int step = 0;
    int id = 0;
    int rolePos = 0;  // the guide stands 0 left, 1 right, 2 nowhere
    int tipPos = 0;   // the bubble is 0 above, 1 below
    bool isNeedPause = false;
    bool isCanFin = false;  // completing it finishes the whole step
    bool isHasTar = false;
    std::string des;
    bool isClick = false;  // a tap in the guide's hole completes it
};

/// A real-money product.
struct shopItem {
    int id = 0;
    std::string name;
    int price = 0;  // in hundredths
    std::string sku;
};

/// A dish of a recipe book, which lists it at the position `foodId`.
struct Food {
    std::string name;
    int foodId = 0;
    std::vector<int> needFood;  // ingredients, in any order
    std::vector<int> needImage;
};

/// How often a dish is ordered, for the statistics writer.
struct foodNum {
    int foodId = 0;
    int num = 0;
    int maxNum = 0;
};
