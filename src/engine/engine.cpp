/*
 * Runs the node tree frame by frame: clocks and input come first, then starts, fixed steps and
 * frame hooks, then scheduled work and rigs, and finally destruction and scene changes. Recurring
 * hooks are called from the roster, flat lists that are gathered from the tree again only once
 * they are marked stale. Hooks go through guarded(), so a std::exception thrown by one component
 * becomes a reported error and the others still run. Drawing is a separate call that lays out
 * first.
 */
#include "engine/engine.hpp"

#include <stdexcept>

#include "engine/catalogue.hpp"
#include "engine/log.hpp"
#include "engine/render/scene_painter.hpp"
#include "engine/rig.hpp"
#include "engine/scheduler.hpp"

namespace {

Engine* current = nullptr;

/// Calls a method of every running component, the world's first.
void tellEach(Node& node, void (Component::*method)(bool), bool value) {
    // The count is read on every turn, because a hook may add components to the node.
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component& component = *node.components()[i];
        if (component.running()) engine().guarded(node, [&] { (component.*method)(value); });
    }
    for (Node* child : node.children()) tellEach(*child, method, value);
}

}  // namespace

Engine& engine() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

const Catalogue& catalogue() {
    return *engine().devices.catalogue;
}

// The cosmetic stream starts from the inverted seed, so it differs from the game's, and drawing
// from it leaves the game's numbers as they were.
Engine::Engine(const EngineSetup& setup)
    : devices(setup),
      random(setup.seed),
      cosmetic(~setup.seed),
      touches(*this),
      scheduler_(std::make_unique<Scheduler>(*this)),
      world_(std::make_unique<Node>("")),
      kept_(&world_->addChild("kept")),
      overlay_(&world_->addChild("overlay").setSize(canvasSize)) {
    if (current) throw std::logic_error("an engine is running already");
    current = this;
    if (devices.catalogue) {
        devices.catalogue->setUnknownListener([this](const auto& name) { reportError("unknown resource " + name); });
    }
}

Engine::~Engine() {
    if (scene_.root) scene_.root->destroyNow();
    kept_->destroyNow();
    overlay_->destroyNow();
    scheduler_->sweep();
    graveyard_.clear();
    // The catalogue outlives the engine and its listener holds this engine's address, so it is
    // replaced here. Clearing current comes last, because onDestroy hooks run above may still call
    // engine().
    if (devices.catalogue) devices.catalogue->setUnknownListener({});
    current = nullptr;
}

void Engine::frame(float realSeconds) {
    advanceClocks(realSeconds);
    deliverInput();
    if (pollServices) guarded(*overlay_, pollServices);
    startNewComponents();
    runFixedSteps();
    runHook(roster_.frame, &Component::onFrame);
    scheduler_->runCalls();
    scheduler_->runRoutines();
    scheduler_->runTweens();
    advanceRigs();
    finishDestruction();
    // While the engine is held, a requested scene stays in requestedScene_ and is opened after the
    // hold ends.
    if (!held_) advanceSceneLoad();
    if (!held_ && !requestedScene_.empty()) changeScene();
}

void Engine::advanceClocks(float realSeconds) {
    ++frameCount_;
    // A stall of 0.5 s counts as 0.1 s, so at normal time scale it does not bring 25 fixed steps
    // at once.
    unscaledFrameTime_ = std::clamp(realSeconds, 0.f, longestFrame);
    frameTime_ = held_ ? 0 : unscaledFrameTime_ * timeScale;
    unscaledTime_ += unscaledFrameTime_;
    time_ += frameTime_;
}

void Engine::deliverInput() {
    keyEvents_.clear();
    // The inbox is swapped out first, so events posted while these are handled wait for the next
    // frame.
    for (const InputEvent& event : std::exchange(inbox_, {})) {
        switch (event.kind) {
            case InputEvent::Kind::Press:
                startNewComponents();  // Or a press on the first frame of a screen would find it not yet set up.
                touches.press(event.point);
                break;
            case InputEvent::Kind::Move: touches.move(event.point); break;
            case InputEvent::Kind::Release: touches.release(event.point); break;
            case InputEvent::Kind::Wheel: touches.wheel(event.point, event.notches); break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::Text: keyEvents_.push_back(event); break;
        }
    }
}

bool Engine::keyDown(Key key) const {
    return std::ranges::any_of(
        keyEvents_, [key](const InputEvent& e) { return e.kind == InputEvent::Kind::KeyDown && e.key == key; });
}

void Engine::gather() {
    // Creation comes before the stale test: components that begin to run here mark the roster
    // stale, and the gathering below then includes them. Each flag is lowered before its work, so
    // that a change made meanwhile can raise it again.
    if (std::exchange(hasUncreated_, false)) world_->refresh(true);
    if (!std::exchange(rosterStale_, false)) return;
    for (auto* list : {&roster_.starting, &roster_.fixed, &roster_.frame, &roster_.layout}) list->clear();
    roster_.rigs.clear();
    gather(*world_);
}

void Engine::gather(Node& node) {
    for (const auto& owned : node.components_) {
        Component* component = owned.get();
        if (!component->running_ || !component->hooks_) continue;
        if (component->hooks_ & Component::StartHook && !component->started_) roster_.starting.push_back(component);
        if (component->hooks_ & Component::FixedHook) roster_.fixed.push_back(component);
        if (component->hooks_ & Component::FrameHook) roster_.frame.push_back(component);
        if (component->hooks_ & Component::LayoutHook) roster_.layout.push_back(component);
        if (component->hooks_ & Component::RigHook) roster_.rigs.push_back(static_cast<Rig*>(component));
    }
    for (const auto& child : node.children_) {
        if (child->active_) gather(*child);
    }
}

// The roster is gathered only between these loops, and destroyed nodes keep their memory to the end of the frame.
void Engine::runHook(const std::vector<Component*>& components, void (Component::*hook)()) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Checked at each turn, since an earlier hook in this loop may have disabled the component
        // or held the engine.
        if (component.running_ && runs(component.node())) guarded(component.node(), [&] { (component.*hook)(); });
    }
}

void Engine::startNewComponents() {
    // One component's start may bring further components, which also start before their first frame.
    for (bool started = true; started;) {
        gather();
        started = false;
        // Loops over a copy, because an onStart that calls layout() can gather again and rewrite
        // the list.
        for (Component* component : std::vector(roster_.starting)) {
            if (component->started_ || !component->running_ || !runs(component->node())) continue;
            // Marked before the call, so a start that throws is not tried again.
            component->started_ = started = true;
            guarded(component->node(), [&] { component->onStart(); });
        }
        // A roster that is not stale is not rebuilt, so started components must be taken out here.
        // Those passed over because the engine is held stay listed for later.
        std::erase_if(roster_.starting, [](const Component* component) { return component->started_; });
    }
}

void Engine::runFixedSteps() {
    // What is left over carries into the next frame: 0.05 s runs two steps and keeps 0.01 s. While
    // held, frameTime_ is 0 and nothing is added.
    for (unstepped_ += frameTime_; unstepped_ >= fixedStep; unstepped_ -= fixedStep) {
        runHook(roster_.fixed, &Component::onFixedStep);
    }
}

void Engine::advanceRigs() {
    for (std::size_t i = 0; i < roster_.rigs.size(); ++i) {
        Rig& rig = *roster_.rigs[i];
        if (rig.running() && runs(rig.node()))
            guarded(rig.node(), [&] { rig.advance(frameTime_, unscaledFrameTime_); });
    }
}

void Engine::finishDestruction() {
    // An onDestroy may doom further nodes, so this repeats until none are left. Each batch is
    // swapped out first, which keeps such additions from disturbing the loop over it.
    while (!doomed_.empty()) {
        for (const Ref<Node>& node : std::exchange(doomed_, {})) {
            if (node) node->destroyNow();
        }
    }
    scheduler_->sweep();
    graveyard_.clear();
}

void Engine::layout() {
    // Nodes may have changed since the last hook loop, so the roster is brought up to date before
    // layout hooks run.
    gather();
    runHook(roster_.layout, &Component::onLayout);
}

void Engine::draw(DrawList& list, Rect viewport) {
    layout();
    paintScene(*this, list, viewport);
}

void Engine::setApplicationPaused(bool paused) {
    tellEach(*world_, &Component::onApplicationPause, paused);
}

void Engine::setApplicationFocused(bool focused) {
    tellEach(*world_, &Component::onApplicationFocus, focused);
}

// A message already in the list is dropped without logging. Once 100 are kept, new ones are still
// logged, but neither stored nor passed to the listener.
void Engine::reportError(const std::string& message) {
    constexpr std::size_t mostKept = 100;
    if (std::ranges::find(errors_, message) != errors_.end()) return;
    logError("{}", message);
    if (errors_.size() >= mostKept) return;
    // Stored before the listener runs, so a listener that causes the same error again stops at the
    // duplicate test instead of recursing.
    errors_.push_back(message);
    if (errorListener) errorListener(message);
}
