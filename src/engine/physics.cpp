/*
 * Moves falling bodies in fixed steps and tells triggers when one enters. Triggers list themselves
 * with the engine while enabled; a body tests the area it swept against that list and remembers
 * what it touched, so that staying inside does not raise the event again.
 */
#include "engine/physics.hpp"

#include "engine/engine.hpp"

void Trigger::onEnable() {
    engine().triggers.emplace_back(this);
}

void Trigger::onDisable() {
    std::erase(engine().triggers, this);
}

void FallingBody::onEnable() {
    velocity = {0, 0};
    inside_.clear();
}

void FallingBody::onFixedStep() {
    // The whole way of this step is tested, so a fast body cannot jump a thin trigger.
    Rect swept = node().canvasRect();
    velocity.y -= gravity * gravityScale * Engine::fixedStep;
    const Vec2 step = velocity * Engine::fixedStep;
    node().setWorldPosition(node().worldPosition() + Vec3(step * engine().scene().canvasScale, 0));
    const Rect now = node().canvasRect();
    swept.include(now.min);
    swept.include(now.max);
    touchTriggers(swept);
}

void FallingBody::touchTriggers(const Rect& swept) {
    const std::vector<Ref<Trigger>> before = std::exchange(inside_, {});
    // Walks a copy, since a handler of `entered` may enable, disable or destroy triggers and so
    // change the engine's list.
    for (const Ref<Trigger>& trigger : std::vector(engine().triggers)) {
        if (!trigger || !trigger->node().canvasRect().overlaps(swept)) continue;
        inside_.push_back(trigger);
        if (std::ranges::find(before, trigger) == before.end()) trigger->entered(node());
    }
}
