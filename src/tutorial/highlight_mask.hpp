#pragma once

#include <array>

#include "engine/node.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/graphic.hpp"

namespace qztUI {

/// Darkens the screen around a hole, and lets touches through only where the framed object is.
class GuideHighlightMask : public Graphic {
public:
    using Mesh = std::array<MeshVertex, 12>;

    Ref<Node> mrectclip;  // covers the framed object; without it the mask is invisible and stops nothing
    Ref<Node> canvas;
    bool mNeedUpdate = false;  // the mesh is out of date
    Ref<Node> m_xuxian;        // the dashed frame
    bool disTouch = false;     // every touch is stopped, also in the hole
    bool isCanClick = true;    // the hole has not been touched yet
    Event<> m_clickAble;
    int m_offest = 20;  // the margin of the hole

    void onStart() override;
    void onLayout() override;
    void draw(const Painter& painter) override;
    bool covers(Vec2 point) const override;
    bool catchesPress(Vec2 point) override;

    void setClip(Node& rectclip, bool update);
    void setUpdateClip() { mNeedUpdate = true; }
    void addClickAbleAreaClickListaner(const Callback<>& action);

    /// The undarkened area in the mask's own space, about the clip. It may go off the screen where the frame may not.
    Rect hole() const;

private:
    void rebuild();
    void answerFirstTouch();

    Mesh mesh_{};
    bool stale_ = true;
};

}  // namespace qztUI
