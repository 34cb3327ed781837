/*
 * Darkens the screen around one framed object and decides which presses get through to it. A new
 * clip marks the mesh stale, the next layout rebuilds its twelve vertices from the hole, and
 * drawing reuses them until another rebuild is asked for. A press outside the clip is stopped and
 * usually answered with a nudge; the first one inside may also complete a tutorial sub-step.
 */
#include "tutorial/highlight_mask.hpp"

#include "engine/engine.hpp"
#include "shop/reward_presenter.hpp"
#include "tutorial/guide_overlay.hpp"
#include "tutorial/tutorial_director.hpp"

namespace qztUI {

namespace {

/// The bands above, left of, below and right of the hole.
constexpr int triangles[] = {0, 1, 2, 2, 3, 0, 3, 4, 5, 5, 6, 3, 6, 7, 8, 8, 9, 6, 10, 2, 7, 7, 11, 10};

}  // namespace

void GuideHighlightMask::onStart() {
    canvas = engine().scene().canvas;
}

void GuideHighlightMask::onLayout() {
    if (mrectclip && (stale_ || mNeedUpdate)) rebuild();
}

void GuideHighlightMask::setClip(Node& rectclip, bool update) {
    mrectclip = rectclip;
    stale_ = true;
    mNeedUpdate |= update;
}

void GuideHighlightMask::addClickAbleAreaClickListaner(const Callback<>& action) {
    m_clickAble.add(*this, [action] { action(); });
}

Rect GuideHighlightMask::hole() const {
    // The margin counts on both sides: a 100 by 60 clip at scale 2 covers 200 by 120, and with an
    // offset of 20 the hole is 240 by 160.
    const Vec2 covered = mrectclip->size() * Vec2(mrectclip->scale());
    return Rect::around(Vec2(mrectclip->position()), covered + 2.f * float(m_offest));
}

void GuideHighlightMask::rebuild() {
    const auto [low, high] = node().rect();
    const auto [min, max] = hole();
    // The index list relies on this order: 0 to 3 bound the band above the hole, and 10, 2, 7 and
    // 11 the one to its right.
    const std::array<Vec2, 12> corners{Vec2{low.x, high.y},
                                       high,
                                       {high.x, max.y},
                                       {low.x, max.y},
                                       {min.x, max.y},
                                       min,
                                       {low.x, min.y},
                                       {high.x, min.y},
                                       {high.x, low.y},
                                       low,
                                       max,
                                       {max.x, min.y}};
    for (std::size_t i = 0; i < corners.size(); ++i) mesh_[i] = {corners[i], color};
    stale_ = mNeedUpdate = false;
}

void GuideHighlightMask::draw(const Painter& painter) {
    if (mrectclip) painter.mesh(mesh_, triangles);
}

bool GuideHighlightMask::covers(Vec2 point) const {
    // Tests the clip itself and not hole(), so the undarkened margin still stops touches.
    return disTouch || (mrectclip && !mrectclip->containsCanvasPoint(point));
}

bool GuideHighlightMask::catchesPress(Vec2 point) {
    if (covers(point)) {
        if (mrectclip && !disTouch) node().get<GuidView>().nudge();
        return true;
    }
    // Testing the clip first keeps a press made before there is one from using up the first touch.
    if (mrectclip && std::exchange(isCanClick, false)) answerFirstTouch();
    return false;
}

void GuideHighlightMask::answerFirstTouch() {
    const Ref<teachManager> director = teachManager::instance;
    if (!director) return;
    GuidView& guide = node().get<GuidView>();
    if (director->at(lesson::firstSundae, 1)) guide.click();
    if (director->at(lesson::toppings, 0) && shopAbout::instace && shopAbout::instace->isInResturant) guide.click();
}

}  // namespace qztUI
