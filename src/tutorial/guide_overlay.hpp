#pragma once

#include "engine/node.hpp"

/// Draws the player's eye to one object of the scene.
class GuidView : public Component {
public:
    Ref<Node> xuxian;  // the dashed frame
    Ref<Node> mTarget;
    Ref<Node> m_Role, m_tip, mTxtPanel;  // the character, her bubble and its text

    /// Frames an object of the canvas.
    void setTargetObject(Node& obj, Node& mCanvas, bool hastweener);
};
