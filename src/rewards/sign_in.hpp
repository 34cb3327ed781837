#pragma once

#include <string>

#include "engine/node.hpp"

class CustomText;

/// The seven-day sign-in calendar and the settings panel. It sits on the map's root, beside bigMapView.
/// The methods are spread over sign_in.cpp and settings_panel.cpp.
class dailyReportView : public Component {
public:
    // The calendar.
    Ref<Node> m_dailyPancel;      // its backdrop; child 0 is the window
    Ref<Node> m_dailyRewardPawn;  // the days, beside "reward", "btn_get", "btn_double" and "btn_bonus"
    Ref<CustomText> m_messageTip, m_getButTxt, m_rewardTxt;
    Ref<Node> m_rewardGm;  // the window that shows today's gift alone
    Template m_coinPre;
    Ref<Rig> ske;  // the chef

    // The settings.
    Ref<Node> m_settingPancel;
    Ref<Node> m_setEn, m_setCh;      // shown in English and in Chinese
    Ref<Node> m_musicBg, m_audioBg;  // shown while music and sound are off
    std::string sharedUrl;

    void onStart() override;

    void openDailyView();
    /// Claims today's gift, or closes the calendar once it has been taken.
    void getButClick();
    void getRewardForBut();
    /// Asks for the video that doubles the gift, before or after its plain claim.
    void watchAddDj();
    void showGetRewardTip();
    void hieRewardPawn();

    void openSettingView();
    /// Without `isSave` both switches go back to where they were.
    void closeSetting(bool isSave);
    /// Flip the switches of the music and of the sound.
    void stopMus();
    void stopAudio();
    void shared();

private:
    void initPanel();
    Node& window() const;
    void refreshDate();
    void checkDay();
    void showDays();
    void showButtons();
    void showRewardWindow();
    /// The plain claim was made on this visit to the map, and has not been doubled since.
    bool isBonusOpen() const { return isGetRewardOne && !m_isDoubled; }

    void watchSuccess() { getRewardForButDouble(); }
    void getRewardForButDouble();
    void getReward(bool isDouble, bool isNeedDay);
    void rejoice();
    void tickClaimedDay();
    void showCloseBut();
    /// Closes the gift window (pawn) by itself, after a doubled claim.
    void hiePawn();

    void showSwitches();

    int curRewardIdx = -1;  // the day on offer or just claimed, from 0
    bool isGetRewardOne = false;
    bool m_isDoubled = false;
    bool isClip = true, isMusic = true;  // the switches when the settings opened
};
