#include "engine/scheduler.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace {
/// Frame times are floats, so thirty sixtieths may fall just short of a half.
constexpr double slack = 1e-5;
}  // namespace

double Scheduler::clock(bool unscaled) const {
    return unscaled ? engine_.unscaledTime() : engine_.time();
}

void Scheduler::addCall(Node& node, float seconds, bool unscaled, Callback<> call) {
    calls_.push_back({node, clock(unscaled) + seconds, unscaled, std::move(call)});
}

void Scheduler::cancelCalls(const Tracked& owner) {
    for (DelayedCall& delayed : calls_) {
        if (delayed.call.ownedBy(owner)) delayed.call = {};
    }
}

void Scheduler::runCalls() {
    // Calls scheduled from here on wait for the next frame; the due ones run in the order they fell due.
    const auto lateness = [this](std::size_t i) { return clock(calls_[i].unscaled) - calls_[i].due; };
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (lateness(i) >= -slack && calls_[i].call && engine_.runs(*calls_[i].node)) due.push_back(i);
    }
    std::ranges::stable_sort(due, std::greater{}, lateness);
    for (std::size_t i : due) {
        const Callback<> call = std::exchange(calls_[i].call, {});
        if (call) engine_.guarded(*calls_[i].node, call);
    }
}

void Scheduler::startRoutine(Component& owner, Routine routine) {
    resume(*routines_.emplace_back(new RunningRoutine{owner, std::move(routine), 0}));
}

void Scheduler::stopRoutines(const Component& owner) {
    for (const auto& running : routines_) {
        if (running->owner == &owner) running->owner = nullptr;
    }
}

void Scheduler::resume(RunningRoutine& running) {
    running.waitingSince = engine_.frameCount();
    if (running.owner) engine_.guarded(running.owner->node(), [&] { running.routine.resume(); });
}

bool Scheduler::isReady(RunningRoutine& running) const {
    if (!running.owner || running.routine.done() || running.waitingSince == engine_.frameCount()) return false;
    if (!engine_.runs(running.owner->node())) return false;
    Wait& wait = running.routine.wait();
    wait.seconds -= wait.unscaled ? engine_.unscaledFrameTime() : engine_.frameTime();
    bool ready = false;
    engine_.guarded(running.owner->node(),
                    [&] { ready = wait.seconds <= slack && (!wait.condition || wait.condition()); });
    return ready;
}

void Scheduler::runRoutines() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (isReady(*routines_[i])) resume(*routines_[i]);
    }
}

Tween& Scheduler::addTween(Node& target, float seconds, Tween::Begin begin) {
    return *tweens_.emplace_back(std::make_unique<Tween>(target, seconds, std::move(begin)));
}

void Scheduler::runTweens() {
    // One made by a completion takes its first step on the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        Node* target = tween.target();
        if (!target || !engine_.runs(*target)) continue;
        engine_.guarded(*target, [&] { tween.advance(engine_.frameTime(), engine_.unscaledFrameTime()); });
    }
}

void Scheduler::sweep() {
    std::erase_if(calls_, [](const DelayedCall& delayed) { return !delayed.call; });
    std::erase_if(routines_, [](const auto& running) { return !running->owner || running->routine.done(); });
    std::erase_if(tweens_, [](const auto& tween) { return !tween->target(); });
}
