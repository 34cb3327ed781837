#pragma once

/// The moments of a stage at which the tutorial may go on.
namespace cue {

/// Whether the scene opens with the ready-made dishes of the topping lesson, which is then let run.
bool openToppingLesson();
/// Whether the scene opens with the wrong sundae of the discarding lesson.
bool needsWrongSundae();
/// The chef has left and the doors open.
void introEnded();
/// On the first frame of play: starts the lesson that belongs to this level, if it is still to be learnt.
void startLevelLesson();
/// On every frame of play: lets the first two lessons begin.
void releaseFirstLessons();
/// The first two lessons keep the counter quiet until their last sub-step.
bool limitsCustomers();
void customerSatDown();

}  // namespace cue
