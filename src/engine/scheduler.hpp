#pragma once

#include <memory>
#include <vector>

#include "engine/routine.hpp"
#include "engine/tween.hpp"

class Component;
class Engine;

/// Keeps what happens later: delayed calls, routines and tweens.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    void addCall(Node& node, float seconds, bool unscaled, Callback<> call);
    void cancelCalls(const Tracked& owner);
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    Tween& addTween(Node& target, float seconds, Tween::Begin begin);
    const std::vector<std::unique_ptr<Tween>>& tweens() const { return tweens_; }

    void runCalls();
    void runRoutines();
    void runTweens();
    /// Forgets everything whose owner is gone.
    void sweep();

private:
    struct DelayedCall {
        Ref<Node> node;
        double due;
        bool unscaled;
        Callback<> call;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        long long waitingSince;
    };
    double clock(bool unscaled) const;
    bool isReady(RunningRoutine& running) const;
    void resume(RunningRoutine& running);

    Engine& engine_;
    std::vector<DelayedCall> calls_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};
