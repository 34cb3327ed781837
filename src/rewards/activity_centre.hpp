#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "rewards/prizes.hpp"

class Button;
class Slider;

/// The activity centre. Each opening makes a new one, which shows one of its three panels and destroys itself when it
/// closes. The methods are spread over activity_centre.cpp, lucky_wheel.cpp and play_rewards.cpp.
class activeViewManager : public Component {
public:
    /// The panels, by their place among the root's children.
    static constexpr int wheelPanel = 1, onlinePanel = 2, eventPanel = 3;

    /// The panel to show; the opener sets it before the first frame.
    int m_curActiveID = wheelPanel;

    // The lucky wheel.
    Ref<Button> m_starBut;
    Ref<Node> m_rotateGm;         // the disc, with its faces "Normal" and "AllDiamond"
    Ref<Label> m_textRotateTime;  // the cool-down; its parent covers the spin button
    Ref<Label> m_shengyu;         // the line about the spins that remain (shengyu)
    Ref<Node> m_rewardTip;        // the prize popup
    Ref<Node> m_get, m_hasGet;    // its buttons before and after the claim
    Ref<Node> closeBut;
    Template m_getMoneyTx, m_getRmbTx;  // bursts of coins and of diamonds

    // The online rewards.
    Ref<Node> m_onlineOffer;           // the claim button with its cover, for as long as a reward is left
    Ref<Label> m_timeTxt;              // the countdown; its parent covers the claim button
    std::vector<Ref<Node>> m_getAnim;  // the marks on the rewards taken

    // The new-player event.
    Ref<Slider> m_curValSlider;
    Ref<Label> m_lastTimeTxt;
    Ref<Label> m_crVl;  // the points
    Ref<Image> m_desImage;
    std::vector<Ref<Node>> newActiveGou;  // the ticks (gou) on the rewards taken
    std::vector<Ref<Node>> rewardTip;     // what each reward takes

    void onStart() override;
    void onFrame() override;
    /// Closes the centre, unless a spin is still to be settled.
    void hideTransform();
    /// Seconds as "MM : SS".
    static std::string getStrTime(int seconds);

    /// Asks for the video that pays for a spin.
    void watchStartRotate();
    void startRotate();
    /// Takes the prize.
    void getRewardByoNE();
    /// Asks for the video that pays the prize once more.
    void watchGetDouble();
    void hideSuccesTip();

    /// Asks for the video of the next online reward.
    void watchOnline();
    void getOnlineReward(int val);

    /// Claims a reward of the event, or explains it while points are lacking.
    void getNewActiveReward(int idx);
    /// The time that the event has left, in days and hours.
    static std::string getPowerAddTime();

private:
    /// The one spin left is the all-diamond one.
    static bool showDiamond();

    void showPanel();
    void leave();
    void updateTime();
    void playAudio();
    void showDiamondRainEft();
    void createOneRmbEft1() { dropDiamond(true); }
    void createOneRmbEft2() { dropDiamond(false); }
    void dropDiamond(bool onTheLeft);
    void fadeDiamonds();
    Node& rainLayer() const;

    void watchRotateSuccess();
    void getRewardByRotate();
    void useUpSpin();
    void watchGetDoubleSuccess() { getDouble(); }
    void getDouble();
    void getReward(int mul, bool isNeedAdd);
    void showCloseBut();
    void updateTxt();
    void updateCirclePanel(bool showAnim);
    void growDiamondFace();
    void updateCoolDown();

    void intOnline();
    void watchOnlineSuccess();
    void updateOnlineCountdown();
    void showEvent();
    void initNewActive();

    bool m_isClosing = false;
    bool effectStart = false;  // diamonds are raining
    float m_time = 0;          // since their last burst

    // The current spin, from the moment the disc starts until its popup closes.
    bool m_isSpinning = false;
    int m_curReward = -1;  // its sector
    daojuType rewardType = DAOJU_NONE;
    int rewardNum = 0;
    bool getMoney = false;     // paid by the claim
    bool m_isDoubled = false;  // paid by the video
};
