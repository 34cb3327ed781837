#pragma once

#include "engine/event.hpp"

class Node;
class Routine;

/// A piece of behaviour or appearance on a node. Make one with Node::add.
class Component : public Tracked {
public:
    Node& node() const { return *node_; }

    /// A disabled component gets no frames and is not drawn.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Created, enabled and on a node that is shown.
    bool running() const { return running_; }

    /// Runs when the node is first shown, after its whole scene or template has been built.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Runs before the component's first frame.
    virtual void onStart() {}
    /// Runs for every 0.02 s of scaled time.
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    /// Runs before drawing and before a press is routed, for components that place nodes.
    virtual void onLayout() {}
    virtual void onDisable() {}
    /// Runs for created components, while everything destroyed with them can still be reached.
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    /// The window has gained or lost the player's attention. It goes on running either way.
    virtual void onApplicationFocus(bool /*focused*/) {}

    /// Calls a method (with any arguments) or a lambda after some scaled time, even if the node is hidden by then:
    /// `after(1.5f, &roleLogic::readyLeave)`.
    template <class Fn, class... Bound>
    void after(float seconds, Fn fn, Bound... bound) {
        schedule(seconds, false, callback(fn, bound...));
    }
    /// The same on unscaled time.
    template <class Fn, class... Bound>
    void afterUnscaled(float seconds, Fn fn, Bound... bound) {
        schedule(seconds, true, callback(fn, bound...));
    }
    void cancelDelayedCalls();

    /// Runs a routine up to its first wait, and the rest of it on later frames.
    void start(Routine routine);
    void stopRoutines();

private:
    friend class Node;
    friend class Engine;

    template <class Result, class Self>
    Self& selfFor(Result Self::*) {
        return static_cast<Self&>(*this);
    }
    template <class Fn, class... Bound>
    Callback<> callback(Fn fn, Bound... bound) {
        if constexpr (std::is_member_function_pointer_v<Fn>) {
            return {selfFor(fn), fn, bound...};
        } else {
            return {*this, fn, bound...};
        }
    }
    void schedule(float seconds, bool unscaled, Callback<> call);
    void refresh(bool nodeShown);

    /// Which recurring hooks the class overrides, so that the others cost nothing.
    enum Hook : unsigned { StartHook = 1, FixedHook = 2, FrameHook = 4, LayoutHook = 8, RigHook = 16 };

    Node* node_ = nullptr;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
};
