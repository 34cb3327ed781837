#pragma once

#include <optional>

#include "engine/node.hpp"
#include "framework/widgets/animation_curve.hpp"

/// Slides its node to the left on request (tx is short for texiao, an effect).
class doMoveTx : public Component {
public:
    void doMove();
};

/// Moves, scales and turns its node along curves of the game's time.
class AboutAnimationCurve : public Component {
public:
    std::optional<AnimationCurve> CurvePosition_X, CurvePosition_Y, CurveScale, CurveRotate_X, CurveRotate_Y;
    float Position_rateX = 1, Position_rateY = 1, Scale_rate = 1, Rotate_rateX = 1, Rotate_rateY = 1;

    void onFrame() override;
};

/// Handlers that raise and lower the ice-cream flag of another node's animator.
class anima : public Component {
public:
    Ref<Node> m_gm;

    void doAnimOne();
    void doAnimTwo();
    void completeAnim();
};
