#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

/// One diamond (rmb) of the diamond rain. Its node also has an image and a FallingBody.
class rmbEft : public Component {
public:
    static constexpr const char* poolName = "rmbEft";
    static constexpr const char* tag = "rmb";

    float m_rotateSpeed = 0;  // degrees a second
    Vec3 m_rotation{0, 0, 0};

    void onEnable() override;
    void onFrame() override;
};

/// Gives the diamonds that fall into its node's rectangle back to the pool.
class RmbEftBottom : public Component {
public:
    void onCreate() override;

private:
    void collect(Node& object);
};
