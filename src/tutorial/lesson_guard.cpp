/*
 * Checks on each frame whether the player can still reach what the lesson points at. With a guide
 * on screen it hides or shows that guide, keeps the input open and follows a target that has
 * moved. With a guide still to come it lifts the input lock and opens the mask while the target is
 * out of reach, restores them afterwards, and ends the step once the screen has been held for too
 * long.
 */
#include "tutorial/lesson_guard.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/tween.hpp"
#include "framework/data/records.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

InputModule& input() {
    return *engine().scene().input;
}

/// Whether the node is, or holds, a dialog's backdrop or another wide sheet that stops touches at the point.
bool hasSheetAt(const Node& node, Vec2 point) {
    if (!node.active()) return false;
    const bool isSheet = node.takesTouches && node.size().x >= canvasSize.x / 2;
    if (isSheet && node.canvasRect().contains(point)) return true;
    return std::ranges::any_of(node.childList(), [point](const auto& child) { return hasSheetAt(*child, point); });
}

}  // namespace

teachManager& LessonGuard::director() const {
    return node().get<teachManager>();
}

bool LessonGuard::outOfReach(const Node& target) const {
    const Vec2 middle = target.canvasRect().center();
    if (!target.shown() || !Rect::around({0, 0}, canvasSize).contains(middle)) return true;
    // Only later siblings of the target or of its ancestors count as lying above it. The climb
    // ends at the canvas, so the target must descend from it.
    for (const Node* below = &target; below != engine().scene().canvas; below = below->parent()) {
        const Node& parent = *below->parent();
        for (int later = below->siblingIndex() + 1; later < parent.childCount(); ++later) {
            const Node* other = &parent.child(later);
            const bool ours = other == director().m_mask || other->tryGet<GuidView>();
            if (!ours && hasSheetAt(*other, middle)) return true;
        }
    }
    return false;
}

void LessonGuard::onFrame() {
    if (!director().m_curGm) {
        if (director().guidePending()) watchWait();
        return;
    }
    GuidView& guide = director().m_curGm->get<GuidView>();
    waited_ = 0;
    // A guide ends the loan; left set, the flag would make a later watchWait() lock the input on
    // its own account.
    lentInput_ = false;
    input().setEnabled(true);
    guide.node().setActive(!outOfReach(*guide.mTarget));
    if (director().isClickTeach) {
        // The second half of a double tap would throw away the dish that the next guide needs.
        guide.hideClick(true);
    } else if (guide.node().active()) {
        keepInPlace(guide);
    }
}

void LessonGuard::keepInPlace(GuidView& guide) {
    Node& target = *guide.mTarget;
    // Closing a dialog restarts the clock.
    if (director().m_curIndex != -1 && director().row().isNeedPause) setTimeScale(0);
    constexpr float stray = 0.5f;
    const bool moved = lengthOf(target.canvasRect().center() - guide.mClip->canvasRect().center()) > stray;
    if (moved && !tween::running(target)) guide.setTargetObject(target, *guide.m_Canvas, false);
}

void LessonGuard::watchWait() {
    const bool aside = outOfReach(director().target());
    const Ref<Node>& mask = director().m_mask;
    if (mask) mask->takesTouches = !aside;
    if (aside) {
        // The flag is kept with |= because from the second frame on the input is already enabled.
        lentInput_ |= !input().enabled();
        input().setEnabled(true);
        // The clock stands still meanwhile: after 10 held seconds and a long dialog, 15 more are
        // left of the 25.
        return;
    }
    if (std::exchange(lentInput_, false)) input().setEnabled(false);
    const bool holding = !input().enabled() || (mask && mask->active());
    waited_ = holding ? waited_ + frameTime() : 0;
    if (waited_ > patience) director().endStep();
}
