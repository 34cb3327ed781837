#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutSine,
    InOutSine,
    InCirc,
    InBack,
    OutBack,
    OutBounce
};

/// How far a motion has come when the share `t` of its time has passed.
float eased(Ease ease, float t);
