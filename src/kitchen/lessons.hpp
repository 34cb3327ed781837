#pragma once

#include <initializer_list>

/// How the kitchen talks to the tutorial.
namespace kitchen {

/// A step of the tutorial and one of its sub-steps.
struct LessonPoint {
    int step;
    int subStep;
};

/// Completes the sub-step at each of the points, in turn, that the tutorial stands at.
void advanceLessonAt(std::initializer_list<LessonPoint> points);
/// Lets the guide show that was waiting for something to finish cooking.
void showGuide();
/// The same, if that level is being played and the tutorial stands at the point.
void showGuideAt(int level, LessonPoint point);
/// Whether the step is running and has come at least as far as the sub-step.
bool lessonRunsFrom(int step, int subStep);

}  // namespace kitchen
