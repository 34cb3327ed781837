/*
 * Small components for trying the engine by hand. One samples a looping curve each frame and
 * shifts its node by the value, starting over once its clock reaches the last key. The others
 * start one-second tweens, log the number an event carries, give a label a new text key, or push a
 * node along x.
 */
#include "framework/debug/engine_probes.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "framework/widgets/custom_text.hpp"

AnimationCurve TestGc::CreateAnimationCurve() {
    AnimationCurve curve{.loops = true};
    for (float at = 0; at < 30; ++at) curve.keys.push_back({at, std::sin(at)});
    curve.keys[1].inTangent = 45;
    curve.keys[10].outTangent = 90;
    curve.keys.push_back({31, 2});
    // Thirty keys at times 0 to 29 and one at 31 are thirty again once the key of time 10 goes, so
    // index 20 on the next line means the key of time 21.
    curve.keys.erase(curve.keys.begin() + 10);
    curve.smoothTangents(20, 3);
    return curve;
}

void TestGc::onStart() {
    bloodTextPos = node().position();
    logInfo("{0}       {0}", animationCurve.keys.size());
    for (const AnimationCurve::Key& key : animationCurve.keys) logInfo("{}       {}", key.time, key.value);
}

void TestGc::onFrame() {
    for (const InputEvent& event : engine().keyEvents()) {
        if (event.text == "a" || event.text == "A") animationCurve = CreateAnimationCurve();
    }
    GetAnimationCurveValue();
}

void TestGc::GetAnimationCurveValue() {
    if (animationCurve.keys.empty()) return logWarning("Keyframs Length is 0");
    if (time >= animationCurve.keys.back().time) {
        time = 0;
        // The frame that rewinds the clock leaves the node where it is; sampling resumes on the
        // next one.
        return;
    }
    time += frameTime();
    const float value = animationCurve.evaluate(time);
    logInfo("time  : {}       value  : {}", time, value);
    // The offset starts from the position stored in onStart, not from the current one, so the
    // steps do not add up.
    node().setPosition(Vec2(bloodTextPos) + Vec2(10 * value));
}

void testEvent::DebugL(int a) {
    logError("{}", a);
}

void testZh::changeTxt() {
    m_cus->flushTextKey(key_cantinggongneng);
}

void testZh::scale(float from, float to) {
    // Setting the start value first makes a repeated click play the whole tween again, wherever
    // the last one left the node.
    tween::scale(tm1->setPosition(Vec3(0)).setScale(from), to, 1).ease(temp);
}

void testZh::move(Vec3 from, Vec3 to) {
    tween::move(tm1->setPosition(from), to, 1).ease(temp);
}

void test_move::onFrame() {
    node().translate({2 * frameTime(), 0, 0});
}
