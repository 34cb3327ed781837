/*
 * Shows taps by tweening an object's scale, with its Animator switched off so that the two do not
 * compete. The press leaves the Animator off and settle() turns it on again once the object has
 * shrunk back, so a ClickDown() needs a ClickUp() after it.
 */
#include "framework/widgets/tap_feedback.hpp"

#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"

namespace {

/// Keeps an idle animation from fighting the scale. One that shows food being made plays on.
void suspendAnimator(Node& object) {
    Animator* animator = object.tryGet<Animator>();
    if (!animator || animator->flag("isBingjiling") || animator->flag("isyimian") || animator->flag("ismifan")) return;
    animator->setEnabled(false);
}

void settle(Node& object, Vec3 scale, float time) {
    tween::scale(object, scale, time).then(object, [&object] {
        if (Animator* animator = object.tryGet<Animator>()) animator->setEnabled(true);
    });
}

}  // namespace

void GlobeMethod::ClickDown(Node& object, float time, float scale, float) {
    suspendAnimator(object);
    tween::scale(object, scale, time);
}

void GlobeMethod::ClickUp(Node& object, float time, float, float resetScale) {
    suspendAnimator(object);
    settle(object, {resetScale, resetScale, 1}, time);
}

void GlobeMethod::cliick(Node& object, float time, float scale, float resetScale) {
    suspendAnimator(object);
    // The shrinking starts only when the growing has ended, so a pop lasts twice `time`. Time and
    // reset scale are captured by value because this call has returned by then.
    tween::scale(object, scale, time).then(object, [=, &object] { settle(object, Vec3(resetScale), time); });
}

void GlobeMethod::viewTx(Node& object, float from, float to, float time) {
    object.setScale(Vec3(from, from, 1));
    tween::scale(object, to, time).thenHide();
}
