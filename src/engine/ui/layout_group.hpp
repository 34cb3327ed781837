#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

/// Places the node's active children in a row, a column or a grid, from the top left. It does not resize them.
/// It acts before each drawing and press; call arrange() to read the children's places earlier.
class LayoutGroup : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Row;
    Vec2 spacing{0, 0};
    Insets padding;
    /// Where the block of children sits in the rectangle: (0, 0) lower left, (1, 1) upper right.
    Vec2 alignment{0.5f, 0.5f};
    /// The room each child gets; left at zero, it is the child's own size. A grid needs it.
    Vec2 cellSize{0, 0};
    int columns = 1;
    /// Resizes the node to hold its children.
    bool fitsContent = false;

    void arrange();
    void onLayout() override { arrange(); }
};
