#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/node.hpp"
#include "framework/data/records.hpp"

class cantingView;
class roleLogic;

inline constexpr int seatCount = 4;

/// Runs one stage of a restaurant (canting): who comes when, what a served dish earns and how the stage ends.
///
/// level_controller.cpp holds the set-up and the schedule, serving.cpp the prices and stage_end.cpp the results.
class canting : public Component {
public:
    static inline Ref<canting> instance;

    // Set by the scene.

    RestaurantType m_cantingType = RESTAURANT_TYPE_NONE;
    Ref<Node> m_canvas;
    std::vector<Template> m_normalRole;  // ordinary customers, who come in this order
    std::vector<Template> m_specialCus;  // element k − 1 is special kind k
    /// The seats, each of which is also its order bubble.
    std::array<Ref<Node>, seatCount> waitPos;
    std::array<Ref<Node>, seatCount> moneyPos;  // the coins that a customer leaves on the counter
    std::array<Ref<Node>, seatCount> moneyTx;   // where they fly from; its x is where the customer stops
    std::array<Ref<Node>, 2> createPos;         // the left and the right entrance
    Ref<Node> resetPos;                         // at the height at which customers walk
    Ref<Node> lajitong;                         // the trash bin
    Ref<cantingView> m_cantingView;
    Ref<Node> m_finshTx;  // the "goal reached" banner
    Ref<Node> m_doubleBut, m_nextBut;
    std::vector<Template> m_teachFood;  // ready-made dishes of the topping lesson
    Template m_teachFood_MiHoTao;       // the kiwi sundae of the discarding lesson
    std::vector<Ref<Node>> m_techFoodTar;
    float m_commboTime = 3;   // seconds of the combo window
    int m_curCreatePos = 1;   // the next customer's entrance
    bool isUseFuhuo = false;  // running out of customers fails the stage without the offer of a revive (fuhuo)

    // The rules of the stage (gq is short for guanqia).

    /// The row of the level table, or the id of a special level. Customer rows name their stage by it.
    int curLevelID = 0;
    const guanqia* m_gqData = nullptr;
    ::gqTarget gqTarget = GQTARGET_NONE;
    int m_gqTargetNum = 0;
    int m_curTargetNum = 0;
    gqLimit m_gqLimit = GQCONDITION_NONE;
    float m_gqLimitNum = 0;  // seconds left, or customers still to come
    gqStop m_gqStop = GQLIMIT_NONE;
    /// What a win pays on top of the earnings; 0 when the stage has been cleared before.
    int firstClearCoins = 0;

    // The schedule and the roster.

    std::vector<const levelCustomer*> m_curLevelCustomerData;
    int m_curWaitCustomerId = 0;                                // the next row to come
    float timer = 0;                                            // seconds since the last arrival
    std::vector<int> randomList;                                // the ordinary customers yet to come in this round
    std::array<Ref<roleLogic>, seatCount> m_curCustomerManage;  // by seat
    std::vector<Ref<roleLogic>> m_curCustomer;                  // in order of arrival
    std::map<const roleLogic*, std::vector<int>> m_curCustomAndFood;  // the dishes each still waits for
    int m_curCustomerCount = 0;

    // The combo.

    int m_commboNum = 0;
    float m_commboTimer = 0;
    bool m_isStartCommbo = false;
    int m_getCommboNum = 0;     // serves that extended a chain
    int m_allCommboReward = 0;  // combo coins, before Double Price

    // Totals and flags.

    int m_curMoney = 0;  // the earnings of this stage
    int m_comOrder = 0;  // completed orders
    bool m_isStart = false;
    bool m_isGameOver = false;
    bool isAllLeave = false;
    bool isEnd = false;       // the win has been recorded
    bool isLost = false;      // the fail panel shows the result
    bool m_isCanWait = true;  // arriving customers may sit down
    bool isShaoJiao = false;  // some food was burnt
    bool isDiuQi = false;     // some food was thrown away
    bool isInitTeach = false;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // Customers.

    void getCurLevelCustomerData();
    /// Lets the next customer in if it is their time and a seat is free.
    void addCustomer();
    /// Takes one customer off a customer limit.
    void deleCustomer();
    /// Takes a customer who is walking out off the roster.
    void customerLeave(Node& cus);
    /// Uses a Cake or a Pudding (daoju is a booster), if anybody would gain by it.
    void useMainDaoJu(daojuType id);
    /// The guitarist's gift of patience to all who wait.
    void addCustomerTime();
    /// The seated customers who wait for food, by seat.
    std::vector<roleLogic*> waitingCustomers() const;

    /// Gives a dish to the first waiting customer who ordered it. If one did, the food is the level's from then on.
    bool getFood(Node& food, int foodID);

    // The end of the stage.

    bool goalReached() const { return m_curTargetNum >= m_gqTargetNum; }
    bool hasStopRule() const { return m_gqStop > 0; }
    /// The coins that a win pays the player.
    int payout() const { return m_curMoney + firstClearCoins; }
    /// Counts towards the goal until the result is shown: a bill that lands later must not change the figure that
    /// the status bar shows beside the result's panel.
    void addTargetNum(int i) {
        if (!isEnd && !isLost) m_curTargetNum += i;
    }
    /// The check, on every frame, for a limit that has run out.
    void isSuccess();
    /// Sends everybody away.
    void customerLeave();
    void isAllCustomerLeave() { isAllLeave = true; }
    /// Ends the stage if `gq` is what its stop rule forbids.
    void doStopThing(gqStop gq);
    void readyGameOver();
    /// Ends the stage now: lost, unless the goal has been reached.
    void isFalied();
    void success();
    /// Goes on after a revive, with more seconds or customers.
    void resume(int extra);
    /// Offers a video that doubles the earnings.
    void watch();

private:
    void placeTutorialDishes();
    void readStageRecord();
    void runStage();
    void ageCombo();
    void showGoalBanner();
    bool mayAdmitCustomer() const;
    const Template& nextTemplate(const levelCustomer& row);
    roleLogic& enter(const Template& figure);
    void seatCustomer(roleLogic& customer, int seat, const levelCustomer& row);
    bool useCake();
    bool usePudding();

    void charge(roleLogic& customer, const Node& food);
    /// Returns the combo coins of this serve.
    int extendCombo();
    void handOver(Node& food, roleLogic& customer, int position);

    void checkCustomerLimit();
    void checkTimeLimit();
    void offerRevive();
    /// These two return what the win adds to the takings of the restaurant.
    int recordMainWin();
    int recordSpecialWin();
    void paySpecialReward();
    void unlockNextLevel();

    int uncountedArrivals_ = 0;  // those whom a customer limit has yet to take off
};
