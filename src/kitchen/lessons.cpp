/*
 * Thin layer between the kitchen and the tutorial director: stations report taps and finished
 * cooking here, and it checks the tutorial's position before moving it on.
 */
#include "kitchen/lessons.hpp"

#include "framework/app/app_controller.hpp"
#include "kitchen/upgrades.hpp"
#include "tutorial/tutorial_director.hpp"

namespace kitchen {

void advanceLessonAt(std::initializer_list<LessonPoint> points) {
    for (const auto [step, subStep] : points) {
        // The position is read afresh for each point, so one call can complete several sub-steps
        // if each leads to the next one listed.
        if (tutor().at(step, subStep)) tutor().addSteNumTwo();
    }
}

void showGuide() {
    tutor().isShowTeachPan = true;
    if (tutor().m_mask) tutor().m_mask->hide();
}

void showGuideAt(int level, LessonPoint point) {
    if (app().currentLevel() == level && tutor().at(point.step, point.subStep)) showGuide();
}

bool lessonRunsFrom(int step, int subStep) {
    return tutor().m_curStep == step && tutor().m_teachNum >= subStep && !tutor().isCompleete;
}

}  // namespace kitchen
