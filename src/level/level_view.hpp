#pragma once

#include <array>
#include <string>

#include "engine/node.hpp"
#include "framework/data/constants.hpp"

class CustomText;
class Slider;

/// The screens of a restaurant (canting): the start sequence, the status bar, the pause panel and the dialogs that end
/// a stage. It must come after the level's controller in the tree, whose set-up it shows.
///
/// A dialog that blocks play sets the time scale to 0 and moves on unscaled time. The methods are spread over
/// status_bar.cpp, start_sequence.cpp, pause_panel.cpp, revive.cpp, result_panels.cpp and leaving.cpp.
class cantingView : public Component {
public:
    // The status bar.

    Ref<Label> m_curLevelTip;  // the stage's title
    Ref<Image> m_targetImage;  // the goal's icon, to which coins, plates and likes fly
    Ref<Slider> m_targetNum;
    Ref<Label> m_targetText;
    Ref<Image> m_limitImage;
    Ref<Label> m_limitTxt;
    Ref<Image> m_stopImage;  // its parent holds all that shows of the stop rule
    Ref<CustomText> m_stopText;
    Ref<Node> m_commboGm;  // one light for each step of a combo
    Ref<Image> m_commboImage;
    Ref<Node> m_useDjTx;  // one badge for each booster (dj) that lasts all stage
    Ref<Node> m_pauseButton;
    Ref<Label> dj3, dj4;  // Cakes and Puddings in stock
    Ref<Rig> m_laji;      // the trash bin
    Template m_photo;
    Ref<Node> photoTar;

    // The start sequence.

    Ref<Node> startTipmask;
    Ref<Node> m_startTip, m_startTipSmall;
    Ref<Rig> m_tarRole;  // the chef

    // The dialogs.

    Ref<Node> m_PausePancel;
    Ref<Node> m_djPancel;  // its boosters
    Ref<Node> m_stopMus;   // the mark of muted sounds
    Ref<Node> m_stopClip;  // the mark of muted music
    Template m_shopView;
    Ref<Node> m_exitView;
    Ref<Node> m_fuhuOPancel;  // the offer of a revive (fuhuo)
    Ref<Node> m_showTipFail;  // holds the popup of a broken stop rule
    Template failTip;
    Ref<Node> failTipTar;
    Ref<Node> m_gameFail;
    Ref<Node> m_gameSuccess;
    Ref<Label> m_shengyuNum;  // how many doubled rewards remain (shengyu) today
    Ref<Node> m_pingLunBut;   // the rating button

    // State.

    int m_curNum = 100;           // the limit as last shown
    bool isShowPauseG = true;     // the next pause asks for a full-screen video
    int isShowFuHuoPancel = -1;   // 0 (time) or 1 (customers) while the player shops for a revive
    bool isShowRewardTip = true;  // the line about doubled rewards shows
    bool isShowReward = false;    // a win pays the stage's special reward
    bool isShowFu = false;        // a revive is on offer
    bool isWatchFuHuo = true;     // the stage's one revive by video is still to be had

    void onStart() override;
    void onFrame() override;

    // The status bar.

    /// Swells for a moment.
    static void pulse(Node& node);
    void refreshUI();
    void refreshData();
    void updateCommboSlider(float val, float baseVal);
    void SetCommboNum(int num);
    /// Flaps the lid of the trash bin (laji).
    void showLaji();
    /// Flashes the limit, which has just grown.
    void changColorTip();
    void resetColorTip();
    void createPhoto(Node& tm);
    /// The buttons of the Cake (3) and the Pudding (4).
    void useDaoju(int i);

    /// Brings in the start card.
    void refreshTip();

    // The pause panel and the exit dialog.

    void showPausePancel();
    void closePausePancel();
    /// Picks or drops booster 0, 1 or 2, which is spent when the panel closes.
    void useDj(int i);
    /// The music switch.
    void stopClip();
    /// The sound switch.
    void stopMusic();
    /// Asks before giving up the stage and its energy (power).
    void showDelPowerTip();
    void closePowerTip();
    void deletePower();
    /// Opens the shop on a tab; with `isShow` it returns to the pause panel.
    void showShop(int index, bool isShow);
    void showExitPancel();
    void cancelExitPancel();
    void sureExitPancel();

    // The revive.

    void showFuHuoDj(gqLimit type);
    /// Revives with a booster, or else as the reward of a video.
    void useFuhuoDj(bool isUse);
    void watchAddDj();
    void watchSuccess();
    /// Goes shopping for the booster.
    void butFuHuo();
    void closeFuHuo();

    // The results.

    void showFailTip();
    void hideFailTip();
    void showFailPancel();
    void refreshSuccess();
    void gameSuccess();
    void refreshShengYu(bool isrefreshBut);
    void showShared();
    /// Opens the request for a rating (pinglun).
    void showPingLun();

    // The ways out.

    void returnBigMap();
    void returnBigMapByCloseBut(bool isSuccess);
    void nextLevel();
    /// Goes to the map, which offers this stage again.
    void resetGame();
    /// Plays the stage again at once.
    void resetLevel();
    void getDoubleReward();
    void openUpgradeView();
    void returnStart();
    /// Forgets the picked boosters, so that the change of scene spends none.
    void resetDj();

private:
    static std::string goalProgress();
    static bool pastFirstLevels();

    void showLimit();
    void showActiveBoosters();
    void walkChefIn();
    void walkChefOut();
    void openForBusiness();
    /// Hides the start mask, and hands on the taps that it kept.
    void openKitchen();
    Node& fillStartCard();
    void dismissStartCard(Ref<Node> card);
    void showBoosterStock();
    void showPick(int booster, bool picked);
    void showSwitches();
    /// Stops or runs the game; under the exit dialog, from the moment that is cancelled.
    void setPace(float timeScale);
    void withdrawRevive();
    void countLoss();
    void countWin();
    void showSpecialReward(Node& cell);
    void celebrate();

    bool pauseOpen_ = false;
    float timeScaleBeforeExit_ = 1;
};
