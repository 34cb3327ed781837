#pragma once

#include <array>
#include <vector>

#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "framework/data/constants.hpp"

class Slider;
class Tween;
class shopView;
struct guanqia;

/// The world map (bigMap): its levels (gq, guanqia), the chef who walks them, the restaurants (canting), the hub, and
/// the panels that start a stage. Each group of methods below has a file of its own.
class bigMapView : public Component {
public:
    static constexpr int energyPerStage = 3;
    /// The highest level with which the wardrobe opens.
    static constexpr int wardrobeLevel = 3;
    static constexpr int freeDiamonds = 15;
    static constexpr int freeDiamondVideosPerDay = 5;

    // The world, set by the scene. Lists of restaurants are indexed by restaurant − 1.
    Ref<Node> m_butPawn;                                  // the scrolling content; its "gqPawn" holds the level buttons
    Ref<Slider> m_bigMapLu;                               // scrolls it, from 0 to 1
    Ref<Node> m_role;                                     // the chef
    std::array<Ref<Node>, restaurantCount> m_cantingBut;  // the buildings
    std::array<Ref<Node>, restaurantCount> m_getCoinMoney;  // their bubbles of idle income
    Template m_getMooneyTx;                                 // the effect (tx, texiao) of collecting it
    Ref<Node> m_touchShield;                                // while it is shown nothing on the map can be touched

    // The hub.
    Ref<Node> m_marivendBut;  // an animated button
    Ref<Node> m_clothButton;  // leads to the wardrobe
    Ref<Node> m_vipBut;       // the weekly card
    Ref<Node> m_watchBut;     // free diamonds for a video
    Ref<Node> task_red, achieve_red;
    Ref<Node> m_MenuTip;
    Ref<Node> m_exitView;
    Template m_shopView;
    Template m_cjView;  // achievements (chengjiu)
    Template m_dailyTask;
    Template m_activeCode;          // gift codes
    std::vector<Template> m_libao;  // offers (libao), by offer::Index
    /// Raised on the first arrival of a day, to open the sign-in calendar.
    Event<> signInDue;

    // The panels, and the popups of their gates.
    Ref<Node> mask;          // the panel of a main level
    Ref<Node> m_seleGqView;  // its content
    Ref<Node> specialMask;   // the panel of a special level
    Ref<Node> m_desTip;      // the tooltips of both
    Ref<Node> m_needPowerTip;
    Ref<Node> m_needGq;         // a level needs more stars
    Ref<Node> m_needGq_NoStar;  // a restaurant is still closed

    // The ceremony of a restaurant that opens or is upgraded.
    Template m_unlockRes;
    Template m_teachGm;  // the chef who cheers
    Template m_unUpSharePre;
    std::array<Ref<Node>, 2> m_lockTx;  // shown while she does

    int m_curSelectIdx = 0;  // the level the chef stands on
    int m_curSeleGq = 0;     // the level in the panel

    void onCreate() override { onBigLuValue(); }
    void onStart() override { initMapView(); }
    void onFrame() override;
    void onDestroy() override { addMoney(); }

    // Arrival and the frame: world_map.cpp.

    /// Brings the whole map up to date and follows the hints left in the app controller.
    void initMapView();
    /// Opens the panel of the level that the app controller's hint names, if it is still set.
    void openHintedLevel();
    /// Scrolls to the chef.
    void onBigLuValue();
    Routine setCantingBtnPos();
    void refreshData();
    /// The dots that say a task or an achievement can be claimed.
    void refreshRed();

    // The level buttons and the chef: level_buttons.cpp.

    Node& levelButton(int level) const;
    void refreshButton();
    /// Lets one level button sparkle.
    void showAnim();

    // The restaurants: restaurants.cpp.

    /// Opens the next restaurant that has been earned; failing that, shows how many stars it needs.
    void unlockCanTing(int index);
    void showRestaurantStars(int restaurant);
    /// The ceremony. That of an upgrade shows restaurant `curRes` at level `tarLev`.
    void showUnlockResTx(bool isUpgrade, int tarLev, int curRes);
    void refreshCanTingLevel();
    /// Collects the idle income of restaurant `i`.
    void getMoney(int i);

    // The hub: hub.cpp.

    void updateWatchAdRmb();
    /// Asks for the video that pays the free diamonds.
    void watch();
    /// Opens the shop on a tab, unless it is open.
    void showShop(int index);
    void showChengJiu();
    void showDailyTask();
    void showActiveCode();
    void showLiBaoView(int index);
    void selectCloth();
    void clickMenu();
    /// Slides the menu up, with no sound, if it is down: an entry of it that opens a dialog leaves it closed.
    void closeMenu();
    void save();
    void showExitPancel();
    void cancelExitPancel();
    void sureExitPancel();
    void showNotice();

    // The panels: level_panel.cpp.

    /// Opens the panel of level `i`, or the popup of the first gate that stops it.
    void showSelectGqView(int i, int curSelect = 0);
    /// Chooses stage 0 to 2.
    void refreshSelectGq(int curGq);
    void showSelectSpecialGq(int id);
    /// Picks or puts back booster (dj, daoju) 0 to 2.
    void useDj(int i);
    void startGame();
    void closeSeleView();
    void closeSpecialSeleView();
    /// Explains the goal (0), the limit (1) or the stop rule (2).
    void showDesTip(int index);
    void hideDesTip();
    void hideNeedPowerTip();
    /// `isRes` means the popup of a closed restaurant rather than that of a level.
    void hideTip(bool isRes);
    /// Leads to the first level that still has a star to give.
    void findGq(bool isRes);

private:
    /// How long the popups and the panel take to open.
    struct OpeningTimes {
        float needStars, needEnergy, panel;
    };

    void greetArrival();
    void offerSignIn();
    void startCostumeLesson();
    Routine teachTwoLevel();
    void refreshWeeklyCard();

    void refreshLevel(int level);
    void standOn(const Node& button);
    void tapLevel(int level);
    void changeTwo();
    void land();

    void refreshUnlockSigns();
    void refreshIncome();
    void hideTxMoney() { m_curTx->hide(); }
    void reveal(int tarLev, int curRes);
    void showTeachLock();
    void hideTeackLock();

    void countDownFreeDiamonds();
    void watchSuccess();
    void addMoney();
    void showMenu(bool open);

    void passGates(int level, OpeningTimes times);
    void releaseTutorial();
    void fillPanel(int level);
    void markChosen(Node& entry);
    void closePanel(Node& panel);
    void showBoosters();
    Node& openPanelContent() const;
    const guanqia& shownStage() const;

    bool isShowUnlockTx = true;  // arrivals are greeted, until a restaurant opens
    bool leaving_ = false;       // another scene has been asked for
    int tempGqIndexB = 1;        // the level of showAnim
    Ref<Node> m_cueSeleGqbut;    // the level button that the chef last jumped to
    Ref<Node> secondLevelPointer_;

    Ref<Node> m_curUnlockResGm, m_curTeachGm;  // the running ceremony and its chef
    bool isShared = false;                     // it is that of an upgrade, so no share prompt follows

    Ref<Node> m_curTx;              // the bubble of income that was tapped last
    bool needUpdateRmbBtn = false;  // the free diamonds are counting down
    int diamondsOwed_ = 0;
    Ref<shopView> openShop_;
    Ref<Node> panelUnderShop_;  // the level panel that opened the shop, faded out until the shop has gone

    int desInt = 0;           // the stage record chosen in the panel
    Ref<Tween> m_curTweener;  // the wobble of its star
    int m_curNeedFinRes = 1;  // the restaurant whose stars the open popup asks for
};
