/*
 * Keeps a component's created and running state in step with its node and its own switch, calling
 * onCreate, onEnable and onDisable as they change, and passes delayed calls and routines to the
 * scheduler.
 */
#include "engine/component.hpp"

#include "engine/engine.hpp"
#include "engine/scheduler.hpp"

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (created_) refresh(node_->shown());
}

void Component::refresh(bool nodeShown) {
    Engine& e = engine();
    if (nodeShown && !created_) {
        if (e.building_ > 0) return;
        // Set before the call, so that a setEnabled inside onCreate cannot create the component a
        // second time.
        created_ = true;
        e.guarded(*node_, [this] { onCreate(); });
        // onCreate may have hidden the node, so its state is read again.
        nodeShown = node_->shown();
    }
    const bool run = nodeShown && enabled_ && alive();
    if (run == running_) return;
    running_ = run;
    e.rosterStale_ = true;
    e.guarded(*node_, [&] { run ? onEnable() : onDisable(); });
}

void Component::schedule(float seconds, bool unscaled, Callback<> call) {
    engine().scheduler().addCall(*node_, seconds, unscaled, std::move(call));
}

void Component::cancelDelayedCalls() {
    engine().scheduler().cancelCalls(*this);
}

void Component::start(Routine routine) {
    engine().scheduler().startRoutine(*this, std::move(routine));
}

void Component::stopRoutines() {
    engine().scheduler().stopRoutines(*this);
}
