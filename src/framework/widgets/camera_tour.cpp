/*
 * Moves a node to the viewpoint chosen in a dropdown and turns it in step with the distance
 * covered. StartStopFireworks records the rotation and distance at the start of a trip; glide then
 * moves the node each frame, and turn follows it because it measures the new position.
 */
#include "framework/widgets/camera_tour.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "engine/ui/dropdown.hpp"

namespace {
constexpr float smoothingTime = 2;
}

void AnimateCamera::onFrame() {
    if (engine().keyDown(Key::Space)) {
        _dropdown->setValue((_dropdown->value() + 1) % int(_cameraPositions.size()));
        StartStopFireworks();
    }
    glide(frameTime());
    turn();
}

void AnimateCamera::StartStopFireworks() {
    _lastRotation = node().rotation();
    _lastDist = distanceLeft();
    // Entry 0 becomes -1, which plays every system, while entry 2 plays system 1.
    const int chosen = _dropdown->value() - 1;
    if (chosen >= 0) {
        _systems.at(chosen)->play();
        StopParticles(chosen);
    } else {
        for (const Ref<Particles>& system : _systems) system->play();
    }
}

void AnimateCamera::StopParticles(int idx) {
    for (int i = 0; i < std::ssize(_systems); ++i) {
        if (i != idx) _systems[i]->stop();
    }
}

Node& AnimateCamera::viewpoint() const {
    return *_cameraPositions.at(_dropdown->value());
}

float AnimateCamera::distanceLeft() const {
    return glm::distance(node().worldPosition(), viewpoint().worldPosition());
}

/// One step of a critically damped spring.
void AnimateCamera::glide(float time) {
    constexpr float frequency = 2 / smoothingTime;
    const Vec3 target = viewpoint().worldPosition(), offset = node().worldPosition() - target;
    // From rest at offset 10, one second gives a push of 10 and leaves 20 × 0.368, about 7.4.
    const Vec3 push = (_velocity + frequency * offset) * time;
    const float decay = std::exp(-frequency * time);
    _velocity = (_velocity - frequency * push) * decay;
    node().setWorldPosition(target + (offset + push) * decay);
}

void AnimateCamera::turn() {
    // With 4 of 10 units left the weight is 0.6. A trip of no length takes the final rotation at
    // once.
    const float weight = _lastDist > 0 ? clamp01(1 - distanceLeft() / _lastDist) : 1;
    const glm::quat from(glm::radians(_lastRotation)), to(glm::radians(viewpoint().rotation()));
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter way
    // round.
    const glm::quat blend = glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, weight));
    node().setRotation(glm::degrees(glm::eulerAngles(blend)));
}
