#include "level/tutorial_cues.hpp"

#include "framework/app/app_controller.hpp"
#include "framework/profile/player_manager.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

constexpr int anyLevel = -1;
constexpr int toppingLevel = 3;
constexpr int discardingLevel = 6;
constexpr int lastQuietSubStep = 5;

/// What a cue does to the director.
enum Action : unsigned {
    Run = 1,       ///< The step is no longer complete.
    Park = 2,      ///< The step is held until a later cue.
    Show = 4,      ///< The guide may show.
    Withhold = 8,  ///< The guide waits for a later cue.
    Unmask = 16,
    Wait = 32,  ///< The first sub-step of the entry that was in use waits for the game.
    LockInput = 64,
};

struct LessonStart {
    int level, step;
    unsigned actions;
};
/// Of two lessons of one level the later wins.
constexpr LessonStart lessonStarts[] = {
    {5, lesson::timeLimit, Run | Show | Unmask | Wait},
    {7, lesson::discardRule, Run | Show | Unmask},
    {4, lesson::angerRule, Run | Show | Unmask | Wait},
    {7, lesson::likes, Run | Show | Unmask | Wait},
    {discardingLevel, lesson::discarding, Show | Unmask},
    {20, lesson::steak, LockInput | Run | Unmask},
    {25, lesson::pasta, LockInput | Run | Unmask},
    {21, lesson::wine, Run | Withhold | Unmask},
    {22, lesson::sideDish, Run | Withhold},
    {27, lesson::pepperSauce, LockInput | Park | Withhold},
    {23, lesson::burnRule, Run | Show},
    {40, lesson::seafood, 0},
    {41, lesson::carrot, Run},
    {43, lesson::lobster, Run},
};

/// A sub-step whose guide waits for a customer's order.
struct OrderCue {
    int step, level, subStep;
    unsigned actions;
};
constexpr OrderCue orderCues[] = {
    {lesson::firstSundae, anyLevel, 1, Show | Unmask},
    {lesson::toppings, anyLevel, 2, Show | Unmask},
    {lesson::discarding, discardingLevel, 0, Run | Unmask},
    {lesson::wine, 21, 0, Show | Run | Unmask},
    {lesson::sideDish, 22, 0, Show | Run | Unmask},
    {lesson::pepperSauce, 27, 0, Show | Run | Unmask},
    {lesson::likes, 7, 1, Show | Run | Unmask},
    {lesson::carrot, 41, 0, Run | Unmask},
    {lesson::lobster, 43, 0, Run | Unmask},
};

bool inLevel(int level) {
    return level == anyLevel || app().currentLevel() == level;
}

bool unlearnt(int step) {
    return !profile().isStepFinished(step);
}

void perform(unsigned actions) {
    if (actions & LockInput) enableInput(false);
    if (actions & (Run | Park)) tutor().isCompleete = actions & Park;
    if (actions & (Show | Withhold)) tutor().isShowTeachPan = actions & Show;
    if (actions & Unmask) tutor().m_mask->hide();
    if (actions & Wait && tutor().m_curIndex >= 0) tutor().m_TeaccList.at(tutor().m_curIndex).isNeedWait.at(0) = true;
}

/// Whether the director stands at the very start of a step, before its first guide.
bool aboutToBegin(int step) {
    const int entry = tutor().indexOf(step);
    return tutor().at(step, 0) && entry >= 0 && !tutor().m_TeaccList[entry].isCan.at(0);
}

}  // namespace

bool cue::openToppingLesson() {
    const bool due = tutor().m_curIndex != -1 && tutor().m_curTeachStep.at(tutor().m_curIndex) == lesson::toppings;
    if (!due || !inLevel(toppingLevel)) return false;
    perform(Run);
    return true;
}

bool cue::needsWrongSundae() {
    return inLevel(discardingLevel) && unlearnt(lesson::discarding);
}

void cue::introEnded() {
    const int step = tutor().m_curStep;
    if (step != lesson::sideDish && step != lesson::pepperSauce) perform(Show);
}

void cue::startLevelLesson() {
    for (const LessonStart& start : lessonStarts) {
        const int entry = tutor().indexOf(start.step);
        // A lesson that the scene cannot show would never give the input back.
        if (!inLevel(start.level) || !unlearnt(start.step) || entry < 0) continue;
        perform(start.actions);
        tutor().m_curStep = start.step;
        tutor().m_teachNum = 0;
        tutor().m_curIndex = entry;
    }
}

void cue::releaseFirstLessons() {
    if (aboutToBegin(lesson::firstSundae)) perform(Unmask);
    if (aboutToBegin(lesson::toppings) && inLevel(toppingLevel) && profile().m_curGqNuM > 0) perform(Run | Unmask);
}

bool cue::limitsCustomers() {
    const int step = tutor().m_curStep;
    return (step == lesson::firstSundae || step == lesson::toppings) && tutor().m_teachNum <= lastQuietSubStep;
}

void cue::customerSatDown() {
    if (tutor().m_curStep == lesson::pepperSauce && tutor().m_curIndex == -1) {
        tutor().m_curIndex = tutor().indexOf(lesson::pepperSauce);
    }
    for (const OrderCue& order : orderCues) {
        if (tutor().at(order.step, order.subStep) && inLevel(order.level) && tutor().guidePending())
            perform(order.actions);
    }
}
