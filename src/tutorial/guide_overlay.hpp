#pragma once

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "tutorial/guide_layout.hpp"

namespace qztUI {
class GuideHighlightMask;
}

/// The chef stands on the left (zuo) or the right (you).
enum rolePos { ROLEPOS_ZUO, ROLEPOS_YOU };
/// Her bubble is on the left or the right, above (shang) or below (xia).
enum tipPos { TIPPOS_ZUOSHANG, TIPPOS_ZUOXIA, TIPPOS_YOUSHANG, ROLEPOS_YOUXIA };

/// A picture of the bubble, and the outline it gives the bubble.
struct BubbleShape {
    Ref<Node> picture;
    BalloonShape outline;
    Vec2 size;       // of the body alone
    Vec2 text;       // the size of its words
    float captionY;  // the height of "tap to continue"
};

/// Draws the player's eye to one object: a hole in a dark mask, a dashed frame, a pointing hand and the chef's advice.
/// All its motion runs on unscaled time, because most guides pause the game.
/// The chef and her bubble keep clear of the hole and of everything her words speak of.
class GuidView : public Component {
public:
    // Set by the template.
    Ref<Node> mArrow;                       // the pointing hand
    Ref<Label> mDescrib;                    // the bubble's text
    Ref<Node> mTxtPanel;                    // the caption that unfolds a little later
    Ref<Node> mClip;                        // scaled to cover the target; the hole follows it
    Ref<Node> m_Role;                       // the chef
    Ref<Node> m_tip;                        // her speech bubble
    Ref<Node> xuxian;                       // the dashed frame
    Ref<Node> balloon;                      // the bubble's picture, whose tail turns to the chef
    std::vector<BubbleShape> bubbleShapes;  // the usual one first
    Ref<Node> chefBody;                     // a box about the chef's body, inside m_Role
    Ref<Node> tapAnywhere;                  // covers the screen while a tap is all the guide asks for
    float delatTime = 0.5f;                 // seconds before the clip, the caption and the hand move
    bool isNeedChangPos = true;             // the chef and the bubble make an entrance

    Ref<qztUI::GuideHighlightMask> mMaskPanel;
    Ref<Node> mTarget;
    Ref<Node> m_Canvas;
    bool mUpdateclip = false;  // the mask is redrawn on every frame
    rolePos m_rolePos = ROLEPOS_ZUO;
    tipPos m_tipPos = TIPPOS_ZUOSHANG;
    std::vector<Ref<Node>> named;  // what the words speak of besides the target

    void onStart() override;
    void onFrame() override;

    /// Frames an object. One that is being tweened, or `hastweener`, only sizes the hole and moves nothing.
    void setTargetObject(Node& obj, Node& mCanvas, bool hastweener);
    /// Frames the target again by zooming in on it.
    void updateClip();
    void clipScaleEnd();
    void setDescrib(const std::string& msg, float delay);
    /// For a guide that only has something to say: there is no hand, and a tap anywhere completes it.
    void setHideArrow();
    /// Completes the director's tap sub-step.
    void click();
    /// Answers a tap that the mask stopped: the frame and the hand jump, to show that only the hole takes taps.
    void nudge();
    /// Makes the mask stop touches in the hole too, or not.
    void hideClick(bool val);
    void setMaskColor(Color color);
    void setTextPanelPos(Vec2 position);

    /// The framed part of the screen, in the guide's own space.
    Rect spotlight() const;
    /// A rectangle of the canvas in the guide's own space.
    Rect fromCanvas(const Rect& rect) const;

private:
    qztUI::GuideHighlightMask& mask() const;
    Vec3 fitScale() const;
    void settleClip();
    void moveOntoTarget();
    void popBubble();
    void keepFrameOnScreen();
    /// What the chef and her bubble must keep clear of, with the place that the lesson asks of her bubble.
    GuideStage stage(Vec2 preferredBubble) const;
    void arrange();
    void shapeBubble(const BubbleShape& shape) const;

    GuideArrangement arrangement_;
    bool bubbleShown_ = false;
};
