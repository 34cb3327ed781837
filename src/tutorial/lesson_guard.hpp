#pragma once

#include "engine/node.hpp"

class GuidView;
class teachManager;

/// Keeps a lesson from trapping the player, whatever else happens in the scene. It sits beside the director.
///
/// A lesson stands aside while a dialog covers its target or the target is out of sight, and carries on afterwards.
/// One whose next guide never comes is given up, to be taught on the next visit.
class LessonGuard : public Component {
public:
    /// Seconds of play for which the screen may be held with no guide on it.
    static constexpr float patience = 25;

    void onFrame() override;

private:
    teachManager& director() const;
    bool outOfReach(const Node& target) const;
    void keepInPlace(GuidView& guide);
    void watchWait();

    float waited_ = 0;
    bool lentInput_ = false;
};
