#pragma once

#include "engine/ease.hpp"
#include "engine/node.hpp"
#include "framework/widgets/animation_curve.hpp"

class CustomText;

// Components for trying out the engine by hand. No shipped scene holds one.

/// Moves its node along a curve and logs every step. The key A swaps in a generated curve.
class TestGc : public Component {
public:
    AnimationCurve animationCurve;

    static AnimationCurve CreateAnimationCurve();

    void onStart() override;
    void onFrame() override;

private:
    void GetAnimationCurveValue();

    Vec3 bloodTextPos{0, 0, 0};
    float time = 0;
};

/// Raises an event and logs its arrival.
class testEvent : public Component {
public:
    Event<int> m_event;

    void clickA() { m_event(3); }
    void DebugL(int a);

    void onStart() override { m_event.add(*this, &testEvent::DebugL); }
};

/// Shows an ease on a scale and on a move, and changes a label's key.
class testZh : public Component {
public:
    Ref<Node> tm1;
    Ease temp = Ease::OutQuad;
    Ref<CustomText> m_cus;

    void clickScale() { scale(0, 1); }
    void clickScaleTwo() { scale(1, 0); }
    void clickMove() { move(tmPos, Vec3(0)); }
    void clickMoveTTwo() { move(Vec3(0), tmPos); }
    void changeTxt();

    void onCreate() override { tmPos = tm1->position(); }

private:
    void scale(float from, float to);
    void move(Vec3 from, Vec3 to);

    Vec3 tmPos{0, 0, 0};
};

/// Walks its node along its own x axis.
class test_move : public Component {
public:
    void onFrame() override;
};

/// A component that does nothing.
class testView : public Component {};
