#pragma once

#include <vector>

#include "engine/node.hpp"

class Dropdown;
class Particles;

/// Glides its node between viewpoints. The first shows every firework, and each later one its own.
class AnimateCamera : public Component {
public:
    Ref<Dropdown> _dropdown;
    std::vector<Ref<Node>> _cameraPositions;
    std::vector<Ref<Particles>> _systems;

    /// Heads for the viewpoint chosen in the dropdown.
    void StartStopFireworks();
    /// Stops every firework but one.
    void StopParticles(int idx);

    void onStart() override { _lastRotation = node().rotation(); }
    void onFrame() override;

private:
    Node& viewpoint() const;
    float distanceLeft() const;
    void glide(float time);
    void turn();

    Vec3 _velocity{0, 0, 0};
    Vec3 _lastRotation{0, 0, 0};
    float _lastDist = 1;
};
