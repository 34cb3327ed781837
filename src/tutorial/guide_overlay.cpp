#include "tutorial/guide_overlay.hpp"

void GuidView::setTargetObject(Node& obj, Node& /*mCanvas*/, bool /*hastweener*/) {
    constexpr float margin = 10;
    mTarget = obj;
    const Rect area = obj.canvasRect();
    xuxian->setPosition(xuxian->parent()->fromCanvas(area.center())).setSize(area.size() + 2 * margin);
}
