/*
 * Moves nodes by a one-second slide, by curves read at the engine's time, or through an animator
 * flag.
 */
#include "framework/widgets/movers.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween.hpp"

namespace {

float valueNow(const std::optional<AnimationCurve>& curve, float rate) {
    // A missing curve counts as 0; a curve value of 0.5 at rate 200 gives 100.
    return curve ? curve->evaluate(float(engine().time())) * rate : 0;
}

}  // namespace

void doMoveTx::doMove() {
    // The target is relative to the present position, so another call halfway aims 100 left of
    // that point.
    tween::moveX(node(), node().position().x - 100, 1).ease(Ease::InCirc);
}

void AboutAnimationCurve::onFrame() {
    if (CurvePosition_X || CurvePosition_Y) {
        // One curve is enough to set the whole position: the axis without a curve goes to 0.
        node().setWorldPosition(
            {valueNow(CurvePosition_X, Position_rateX), valueNow(CurvePosition_Y, Position_rateY), 0});
    }
    if (CurveScale && Scale_rate != 1) node().setScale(Vec3(Vec2(valueNow(CurveScale, Scale_rate)), 0));
    if (CurveRotate_X || CurveRotate_Y) {
        node().setRotation(Vec3(valueNow(CurveRotate_X, Rotate_rateX), valueNow(CurveRotate_Y, Rotate_rateY), 0));
    }
}

void anima::doAnimOne() {
    logError("点击了");
    m_gm->get<Animator>().setFlag("isBingjiling", true);
}

void anima::doAnimTwo() {
    logError("a");
}

void anima::completeAnim() {
    logError("结束了");
    m_gm->get<Animator>().setFlag("isBingjiling", false);
}
