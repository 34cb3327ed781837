/*
 * Lays one piece of guidance over the screen: the chef with her bubble, and a mask whose hole,
 * frame and hand point out a target. onStart has arrange find the places, slides the chef in and
 * then lets popBubble show the bubble; arrangement_ carries the layout between them.
 * setTargetObject stores the target and must come before updateClip, which moves the hole, frame
 * and hand onto it. While mUpdateclip is set the clip is settling and onFrame refreshes the mask;
 * clipScaleEnd ends that.
 */
#include "tutorial/guide_overlay.hpp"

#include <optional>

#include "engine/rig.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "tutorial/highlight_mask.hpp"
#include "tutorial/tutorial_director.hpp"

namespace {

constexpr float clipSeconds = 0.5f;
constexpr float slideSeconds = 0.25f, popSeconds = 0.2f, unfoldSeconds = 0.3f;
constexpr float chefY = -195;
const Vec2 chefOnTheLeft{-386, chefY}, chefOnTheRight{396, chefY};

/// The hand reaches in from the lower right, unless that would put it off the screen.
float handAngle(Vec2 fingertip) {
    // Positions count from the centre, so half the canvas is its edge. On a canvas 1280 wide, a
    // fingertip at x = 600 reaches 675, past 640, and the hand turns by -90, or by 180 if it is
    // low as well.
    constexpr float reach = 75;
    const bool low = fingertip.y - reach < -canvasSize.y / 2;
    if (fingertip.x + reach > canvasSize.x / 2) return low ? 180 : -90;
    return low ? 90 : 0;
}

/// Nothing if the bubble's side is not the chef's.
std::optional<Vec2> bubblePlace(rolePos side, tipPos tip) {
    const bool left = side == ROLEPOS_ZUO;
    if (left != (tip == TIPPOS_ZUOSHANG || tip == TIPPOS_ZUOXIA)) return std::nullopt;
    // The overlay can be used without a tutorial manager; the exceptions for single lessons are
    // then passed over.
    const auto at = [](int step, int subStep) { return teachManager::instance && tutor().at(step, subStep); };
    if (at(lesson::pepperSauce, 0)) return left ? Vec2(-44, -58) : Vec2(147, -58);
    if (at(lesson::combo, 1) && left) return Vec2(-160, 133);
    if (at(lesson::upgrade, 0) && tip == ROLEPOS_YOUXIA) return Vec2(131, 95);
    const Vec2 usual[] = {{-160, 100}, {-117, -43}, {210, 70}, {131, -16}};
    // The tip's number is the index, so the four places must stay in the order of tipPos.
    return usual[tip];
}

}  // namespace

void GuidView::onStart() {
    if (!isNeedChangPos) return;
    // Comes first, because the layout may move the chef to the other side, and her turn and
    // starting place depend on it.
    arrange();
    const bool left = arrangement_.chefOnTheLeft;
    // Stays at 0 until popBubble, and for good if there is no bubble to show.
    m_tip->setScale(0);
    m_Role->setRotation(Vec3(0, left ? 0 : 180, 0)).setPosition(Vec3(left ? -630 : 660, chefY, 0));
    tween::move(*m_Role, Vec3(arrangement_.chef, 0), slideSeconds).unscaled().then(*this, &GuidView::popBubble);
}

// The table says where the chef and her bubble would stand. Where that hides what she talks about, they move.
void GuidView::arrange() {
    const auto wished = bubblePlace(m_rolePos, m_tipPos);
    const bool left = m_rolePos == ROLEPOS_ZUO;
    // This arrangement stands if there are no shapes or body to measure, or if no clear place is
    // found.
    arrangement_ = {left, left ? chefOnTheLeft : chefOnTheRight, wished.value_or(Vec2(0)), 0};
    bubbleShown_ = wished.has_value();
    if (!wished || bubbleShapes.empty() || !chefBody) return;
    GuideStage room = stage(*wished);
    auto clear = arrangeGuide(room);
    // Where there is no room to show everything, the hole at least stays in sight.
    if (!clear) {
        // Keeps only the spotlight, which stage puts first in the list.
        room.keepClear.resize(1);
        clear = arrangeGuide(room);
    }
    if (clear) arrangement_ = *clear;
    // The layout may have changed her side, so the stored one follows it.
    m_rolePos = arrangement_.chefOnTheLeft ? ROLEPOS_ZUO : ROLEPOS_YOU;
}

GuideStage GuidView::stage(Vec2 preferredBubble) const {
    // The body's rectangle is measured about the body's own node; adding that node's position
    // makes it relative to the chef's place, as the layout expects.
    const Vec2 offset(chefBody->position());
    const Rect body = chefBody->rect();
    GuideStage stage{.screen = node().rect(),
                     .keepClear = {spotlight()},  // first, and kept when nothing else can be
                     .chefLeft = chefOnTheLeft,
                     .chefRight = chefOnTheRight,
                     .chefBody = {body.min + offset, body.max + offset},
                     .prefersLeft = m_rolePos == ROLEPOS_ZUO,
                     .preferredBubble = preferredBubble};
    for (const Ref<Node>& thing : named) {
        if (thing && thing->shown()) stage.keepClear.push_back(fromCanvas(thing->canvasRect()));
    }
    for (const BubbleShape& shape : bubbleShapes) stage.shapes.push_back(shape.outline);
    return stage;
}

void GuidView::popBubble() {
    // Until now a tap that was meant for the game would have skipped the advice unread.
    if (tapAnywhere) afterUnscaled(popSeconds, [this] { tapAnywhere->get<Button>().interactable = true; });
    // Tapping has already been scheduled above, so it also comes alive when there is no bubble.
    if (!bubbleShown_) return;
    // The layout's shape number fits this list because stage copies the outlines in the same
    // order.
    if (!bubbleShapes.empty()) shapeBubble(bubbleShapes.at(arrangement_.shape));
    m_tip->setPosition(arrangement_.bubble);
    tween::scale(*m_tip, 1, popSeconds).unscaled();
}

void GuidView::shapeBubble(const BubbleShape& shape) const {
    for (const BubbleShape& other : bubbleShapes) other.picture->setActive(other.picture == shape.picture);
    // Only the picture is mirrored for a chef on the right; mirroring m_tip would turn the words
    // round too.
    shape.picture->setScale({arrangement_.chefOnTheLeft ? 1 : -1, 1, 1});
    m_tip->setSize(shape.size);
    mDescrib->node().setSize(shape.text);
    mTxtPanel->setY(shape.captionY);
}

Rect GuidView::spotlight() const {
    Rect lit = fromCanvas(xuxian->canvasRect());
    // With clipping on, the area grows to take in both the frame and the hole, whichever reaches
    // further.
    if (mMaskPanel && mMaskPanel->mrectclip) {
        const Rect hole = mMaskPanel->hole();
        lit.include(hole.min);
        lit.include(hole.max);
    }
    return lit;
}

Rect GuidView::fromCanvas(const Rect& rect) const {
    return node().canvasTransform().inverse().bounds(rect);
}

void GuidView::onFrame() {
    if (mUpdateclip) mask().setUpdateClip();
}

qztUI::GuideHighlightMask& GuidView::mask() const {
    return node().get<qztUI::GuideHighlightMask>();
}

Vec3 GuidView::fitScale() const {
    // A target of 200 by 50 over a clip of 100 by 100 gives 2 by 0.5.
    return {mTarget->size() / mClip->size(), 1};
}

void GuidView::setTargetObject(Node& obj, Node& mCanvas, bool hastweener) {
    constexpr float looseFit = 1.1f, arrowMargin = 40;
    mMaskPanel = mask();
    m_Canvas = mCanvas;
    mTarget = obj;
    mMaskPanel->m_xuxian = xuxian;
    mMaskPanel->disTouch = false;
    // A target in motion has no final place yet, so only the hole is set, a little too large, and
    // the frame and hand are not placed here.
    if (hastweener || tween::running(obj)) {
        mMaskPanel->setClip(mClip->setScale(fitScale() * looseFit), false);
    } else {
        moveOntoTarget();
    }
    mArrow->child(0).setSize(obj.sizeDelta() + arrowMargin);
}

void GuidView::moveOntoTarget() {
    constexpr float frameMargin = 0.1f, arrowScale = 0.5f;
    const Vec3 place = mTarget->worldPosition();
    mClip->setWorldPosition(place).setScale(fitScale());
    // The clip already has its final scale, so this tween merely runs out the time until
    // clipScaleEnd.
    settleClip();
    mMaskPanel->setClip(*mClip, true);
    // The margin is added to the scale, so it grows with the clip: a clip 100 wide at scale 2 gets
    // a frame of 210.
    xuxian->setScale(1).setWorldPosition(place).setSize(mClip->size() * (Vec2(fitScale()) + frameMargin));
    mArrow->setScale(arrowScale).setWorldPosition(place);
    // The angle depends on where the hand is on the canvas, so it is chosen after the hand has
    // been placed.
    mArrow->setRotation(handAngle(Vec2(mArrow->position())));
    keepFrameOnScreen();
}

// A target at the edge of the screen is framed as far as the screen shows it, and the frame stays whole.
void GuidView::keepFrameOnScreen() {
    const Vec2 at(xuxian->position());
    const Rect frame = xuxian->rect();
    const Rect shown = Rect{frame.min + at, frame.max + at}.intersection(node().rect());
    // A frame that lies wholly off the screen has nothing to cut to and keeps its place and size.
    if (shown.size().x <= 0 || shown.size().y <= 0) return;
    // With the screen ending at x = 640, a frame from 500 to 700 becomes 140 wide with its centre
    // at 570.
    xuxian->setPosition(Vec3(shown.center(), 0)).setSize(shown.size());
}

void GuidView::settleClip() {
    tween::scale(*mClip, fitScale(), clipSeconds).delay(delatTime).unscaled().then(*this, &GuidView::clipScaleEnd);
    mUpdateclip = true;
}

void GuidView::updateClip() {
    constexpr float zoom = 15;
    // The hole starts at 15 times its final size and closes in on the target.
    mClip->setWorldPosition(mTarget->worldPosition()).setScale(fitScale() * zoom);
    settleClip();
    mask().setUpdateClip();
    xuxian->setSize(mClip->size()).setScale(mClip->scale()).setPosition(mClip->position());
    const Vec2 place = m_Canvas->fromCanvas(mClip->canvasRect().center());
    tween::move(*mArrow, place, clipSeconds).delay(delatTime).unscaled();
}

void GuidView::clipScaleEnd() {
    mUpdateclip = false;
    hideClick(false);
}

void GuidView::setDescrib(const std::string& msg, float delay) {
    if (!mDescrib) return;
    mDescrib->setText(msg);
    mTxtPanel->setScale({1, 0, 1});
    // With a delatTime of 0.2 and no extra delay, the text unfolds after 0.7 seconds while the
    // clip is settling and after 1.2 otherwise, so it matters whether the target is set before
    // this call.
    const float wait = delatTime + (mUpdateclip ? 0.5f : 1.f) + delay;
    tween::scaleY(*mTxtPanel, 1, unfoldSeconds).delay(wait).unscaled();
}

void GuidView::setHideArrow() {
    mArrow->rig().setEnabled(false);
    if (!tapAnywhere) return;
    tapAnywhere->show();
    mTxtPanel->show();
}

void GuidView::click() {
    tutor().addSteNum();
}

void GuidView::nudge() {
    constexpr float swell = 1.15f, seconds = 0.1f;
    for (Node* part : {xuxian.get(), mArrow.get()}) {
        // One that moves, or still jumps, is left alone.
        if (!part || !part->shown() || tween::running(*part)) continue;
        // Read only while the part is at rest: a scale caught in mid-swell would be taken for the
        // normal one, and the part would stay enlarged.
        const Vec3 rest = part->scale();
        tween::scale(*part, Vec3(rest.x * swell, rest.y * swell, rest.z), seconds).unscaled().then(*part, [part, rest] {
            tween::scale(*part, rest, seconds).unscaled();
        });
    }
}

void GuidView::hideClick(bool val) {
    mask().disTouch = val;
}

void GuidView::setMaskColor(Color color) {
    mask().color = color;
    mask().setUpdateClip();
}

void GuidView::setTextPanelPos(Vec2 position) {
    mTxtPanel->setPosition(Vec3(position, 0));
}
