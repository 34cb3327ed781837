#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "framework/data/records.hpp"

class AudioSource;
class OrderBubble;
class canting;

/// A customer (role), who walks in, orders, waits, pays and walks out.
///
/// customer.cpp holds the states, customer_payment.cpp the bill and special_customers.cpp what the special kinds do.
class roleLogic : public Component {
public:
    /// How far back a customer is drawn, so that those who walk pass behind those who sit.
    static constexpr float aisleDepth = 0.8f, approachDepth = 0.5f, seatDepth = 0;
    /// Further back again for those who walk to the left, so that two who pass each other never share a depth.
    static constexpr float leftwardLane = 0.05f;
    /// The width of a body, in world units. Two whose middles are nearer than this overlap.
    static constexpr float bodyWidth = 1.1f;

    // Set by the template.

    std::string m_moveAnimName;
    std::string m_getAllFoodClip;  // the sound and the animation of a completed order
    std::string m_getAllFoodAnim;
    float m_getAllFoodWaitTimer = 0;  // seconds spent paying
    std::string m_AngryClip;
    specialCustomer m_curSpecialType = SPECIALCUSTOMER_NONE;
    Ref<Rig> m_skele;
    Ref<AudioSource> voice;  // the old man's snore or the photographer's camera
    Template moneyItem;      // what flies to the goal: a coin, a plate (panzi) or a like
    Template panziItem;
    Template likeItem;

    // Set by the level.

    float TargetX = 0;  // where the seat is
    const levelCustomer* m_curData = nullptr;
    Ref<OrderBubble> m_timerGm;
    std::vector<int> m_needFood;  // the dishes still to come
    std::vector<int> m_allFood;   // the whole order, by slot
    bool isGetAllfood = false;

    // State.

    customerState m_curState = CUSTOMERSTATE_GO;
    lookType m_lookType = LOOKTYPE_RIGHT;
    bool isReadyWait = false;  // these three are set by the first frame of walking in, paying and walking out
    bool isReadyGet = false;
    bool isReadyLeave = false;
    float timer = 0;           // patience left while waiting; time spent while paying
    float m_curNaiXin = 0;     // the patience (naixin) ratio when paying began, which sets the tip
    int m_curSpeed = 0;        // the bill so far
    bool m_isHungry = false;   // looks impatient
    bool isNeedHungry = true;  // would leave in anger, not having been sent away
    bool isLeave = false;
    float m_keshuiTimer = 0;  // the old man's naps (keshui)
    bool m_isKeshui = false;
    std::vector<int> m_needHide;  // served slots that are still on show

    void onFrame() override;

    void face(lookType side);
    int fullPatience() const;
    /// Patience left against the customer's own, so bonuses can lift it above 1.
    float patienceRatio() const { return timer / m_curData->m_time; }
    void addWaitTime(int num);
    void restorePatience();

    /// Receives entry `i` of the dishes still to come, and returns the slot that shows it.
    int GetFood(int i, int foodID);
    /// Gets up to pay in a moment.
    void changeStates();
    /// Adds a tip (xiaofei) and the bonuses of a completed order to the earnings.
    void getXiaoFei(int num);

private:
    static canting& level();

    /// How far a customer walks in this frame.
    float step() const;
    void walkIn();
    bool arrived();
    void sitDown();
    void waitAtSeat();
    void showMood(float ratio);
    void loseAllPatience();
    void AddNaiXin();
    void hideSuccessTransform();
    void readyLeave();
    void des();
    void hideWaitTime();
    void beginPaying();
    void pay();
    void beginLeaving();
    void walkOut();
    const char* exitAnimation() const;
    void animate(const std::string& clip);
    bool ownsBubble() const;
    int slotFor(int dish) const;

    float tip() const;
    int orderBonus() const;
    void createMoney();
    void getCoinView();
    void createCoin();
    void getTx();
    void addMoney();
    void createPanzi(int slot);
    void creZan();
    void createZan();
    void showCommboTx();

    // Keeping out of each other's way (guest_spacing.cpp).
    float heading() const { return m_lookType == LOOKTYPE_LEFT ? -1.f : 1.f; }
    float walkingDepth() const;
    std::vector<const roleLogic*> othersInTheAisle() const;
    /// Whether a step this long keeps a body's width behind anybody ahead who walks the same way.
    bool wayAheadIsClear(float step) const;
    /// Whether the customer can go to this depth without changing places with somebody who overlaps them.
    bool mayMoveToDepth(float depth) const;
    /// Comes to the front once that passes nobody, so that one who walks by goes on passing behind, and turns to face
    /// the seat's way.
    void settleIntoSeat();
    bool overlapsWalkerGoingOurWay() const;

    void tuneSnore();
    void sleepIfDrowsy();
    void setAsleep(bool asleep);
    void beginThanks();
    void finishThanks();
    void hideTxTime();
    void hideMoneyTx();
    void hideAudio();
    void createPhoto();

    Ref<Node> m_curMoneyGm, m_curMoneyTx;  // the coins left on the counter, and where they fly from
    std::vector<int> servedSlots_;
    bool billed_ = false;
};
