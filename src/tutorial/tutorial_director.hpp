#pragma once

#include <vector>

#include "engine/node.hpp"
#include "framework/data/enums.hpp"

struct teachTsk;

/// The steps of the tutorial by what they teach.
namespace lesson {
inline constexpr int none = techtype_None;
inline constexpr int firstSundae = techtype_Start;          // 0
inline constexpr int toppings = techtype_qiaokeli;          // 1
inline constexpr int combo = techtype_Commbo;               // 2
inline constexpr int upgrade = techtype_shengji;            // 3
inline constexpr int boosters = techtype_daoju;             // 4
inline constexpr int achievements = techtype_chengjiu;      // 5
inline constexpr int tasks = techtype_renwu;                // 6
inline constexpr int restaurant = techtype_shengjicanting;  // 7
inline constexpr int likes = techtype_haoping;              // 8
inline constexpr int timeLimit = techtype_shijian;          // 9
inline constexpr int discardRule = techtype_diuqi;          // 10
inline constexpr int angerRule = techtype_shengqi;          // 11
inline constexpr int discarding = techtype_diuqishiwu;      // 12
inline constexpr int steak = techtype_niupai;               // 13
inline constexpr int wine = techtype_hongjiu;               // 14
inline constexpr int sideDish = techtype_ouqin;             // 15
inline constexpr int pepperSauce = techtype_heijiaozhi;     // 16
inline constexpr int burnRule = techtype_shaojiao;          // 17
inline constexpr int seafood = techtype_haixian;            // 18
inline constexpr int carrot = techtype_uhluobo;             // 19
inline constexpr int lobster = techtype_longxia;            // 20
inline constexpr int burntFood = techtype_shaojiaoshiwu;    // 21
inline constexpr int costumes = techtype_huanzhuang;        // 22
inline constexpr int pasta = techtype_yimian;               // 23
inline constexpr int sushi = techtype_shousi;               // 24
inline constexpr int salmon = techtype_sanwenyu;            // 25
}  // namespace lesson

/// The input lock: without input nothing in the scene can be touched.
void enableInput(bool enabled);

/// Whether the game is ready for what a guide will ask of its target.
using Readiness = bool (*)(const Node& target);

/// How a scene stages one step of the tutorial. The lists have an entry for each sub-step.
struct teachNum {
    int step = 0;
    std::vector<int> num;          // the sub-step's row among those of the step
    std::vector<bool> isCan;       // its guide has been shown
    std::vector<bool> isNeedWait;  // its guide waits for something to happen in the game
    std::vector<Ref<Node>> target;
    std::vector<Readiness> isReady;             // null, or left out, where there is nothing to be ready
    std::vector<std::vector<Ref<Node>>> named;  // what its words speak of, which the chef keeps clear of
};

/// Directs the tutorial (teach) of a scene: which step runs, and when the guide of its next sub-step shows.
class teachManager : public Component {
public:
    static inline Ref<teachManager> instance;

    // Set by the scene.
    std::vector<teachNum> m_TeaccList;
    std::vector<int> m_curTeachStep;  // the step of each entry of m_TeaccList, in order of priority
    Ref<Node> m_mask;                 // catches touches until a guide shows
    Template m_teachGm;               // the guide
    Ref<Node> m_canvas;

    int m_curStep = lesson::none;
    int m_teachNum = 0;          // the sub-step
    int m_curIndex = -1;         // the entry of m_TeaccList in use
    bool isShowTeachPan = true;  // the sub-step's guide may show
    bool isCompleete = false;    // the step is over, or has not been let run yet
    bool isClickTeach = false;   // the sub-step whose guide was shown last has been completed
    Ref<Node> m_curGm;           // the guide on screen
    bool isNeedHide = false;     // the input is locked when that guide goes
    bool pointup = false;        // one press on the mask has ended

    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;

    /// Starts a step, unless another is running.
    void setTeachStep(int step);
    /// Shows the guide of the current sub-step if it is due.
    void refreshTeach();
    /// Completes the current sub-step if a tap on its guide is all it asks for.
    void addSteNum();
    /// Completes the current sub-step in answer to something that happened in the game; false if none was due.
    bool addSteNumTwo();
    bool clickTeach() { return addSteNumTwo(); }
    /// Ends the step for this scene and hands the game back to the player.
    void endStep();

    void destoryGm();  // removes the guide
    void initDes();    // lets the next guide show, unless it waits for the game
    void showMaks();
    void OnPointDown();

    bool at(int step, int subStep) const { return m_curStep == step && m_teachNum == subStep; }
    /// The position of a step in m_TeaccList, or -1.
    int indexOf(int step) const;
    /// Whether the entry in use has yet to show the guide of the current sub-step.
    bool guidePending() const;
    /// The table row and the target of the current sub-step. An entry must be in use.
    const teachTsk& row() const;
    Node& target() const;

private:
    void chooseStep();
    const teachNum& entry() const { return m_TeaccList.at(m_curIndex); }
    bool targetReady() const;
    void showGuide();
    bool keepUpgradeLesson() const;
    void completeSubStep(float guideLingers);
    void awaitNextGuide();
};

/// The director of the open scene.
inline teachManager& tutor() {
    return *teachManager::instance;
}

/// Lets a button of the scene complete the current event sub-step, once.
class skipTeach : public Component {
public:
    void keySkipTeach();
};
