#pragma once

#include <string>

#include "engine/node.hpp"

/// The top of the map: coins, diamonds and energy (power), the popups that sell energy, and the ways into the activity
/// centre. It sits on the map's root, beside bigMapView.
class moneyOrPowerView : public Component {
public:
    static constexpr int refillPrice = 100;  // diamonds
    static constexpr int videoEnergy = 10;

    // Set by the scene.
    Ref<Node> m_moneyTip;     // the currencies; flying diamonds aim at the first child of its "zuanshi"
    Ref<Node> m_powerTip;     // the energy, with "add", "num" and "max" (unlimited)
    Ref<Node> m_powerAddTip;  // the popup that sells energy
    Ref<Node> m_powerTipMax;  // the popup that says it is full
    Ref<Label> m_money, m_rmb, m_tili, m_powerFull;  // coins, diamonds, energy (tili) and the notice that it is full
    Template m_activeView;                           // the activity centre
    Ref<Node> m_newActiveBut;                        // the new-player event
    Ref<Node> m_rotateActiveTip;                     // the lucky wheel's badge
    Ref<Node> m_onlineBut, m_onLineTip;              // the online rewards and their badge
    Ref<Label> m_aonlineText;

    void onCreate() override;
    void onFrame() override;

    /// Opens or closes the energy popup.
    void showPowerAdd(bool isTrue);
    void closePowerAddMax(bool isTrue);
    /// Refills the energy for diamonds.
    void addPowerByRmb();
    /// Asks for the video that gives energy.
    void watch();
    /// Opens the activity centre on a panel.
    void showActiveView(int idx);
    /// Seconds as "MM:SS".
    static std::string getStrTime(int val);

private:
    void watchSuccess();
    void showCurrencies();
    void countUp(int& shown, bool& idle, int target);
    void showEnergy();
    void showActivities();

    int m_curTexCoin = 0, m_curTexRmb = 0;           // as shown
    bool isShowTween = true, isShowTweenRmb = true;  // no count-up is running
};
