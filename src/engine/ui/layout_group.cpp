/*
 * Places active children in two passes: the first measures a block from its top left with y down,
 * the second flips y and centres each child in its cell.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/node.hpp"

void LayoutGroup::arrange() {
    struct Cell {
        Node* child;
        Vec2 corner;  ///< From the block's top left, y down.
        Vec2 size;
    };
    std::vector<Cell> cells;
    Vec2 pen{0, 0};
    Vec2 block{0, 0};
    for (const auto& child : node().childList()) {
        if (!child->active()) continue;
        const Vec2 size{cellSize.x > 0 ? cellSize.x : child->size().x, cellSize.y > 0 ? cellSize.y : child->size().y};
        cells.push_back({child.get(), pen, size});
        block = {std::max(block.x, pen.x + size.x), std::max(block.y, pen.y + size.y)};
        // `cells` holds active children only, so hidden ones leave no gap in a grid. A column
        // count below 1 acts as 1.
        const bool endsRow = flow == Flow::Column || (flow == Flow::Grid && cells.size() % std::max(1, columns) == 0);
        // The step down uses the height of the child that ends the row, so uneven children in a
        // grid need a cellSize.
        pen = endsRow ? Vec2(0, pen.y + size.y + spacing.y) : Vec2(pen.x + size.x + spacing.x, pen.y);
    }

    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    // Must precede the reading of rect() and size() below, which then leave no spare room for the
    // alignment to share out.
    if (fitsContent) node().setSize(block + margins);
    const Vec2 lowerLeft =
        node().rect().min + Vec2(padding.left, padding.bottom) + (node().size() - margins - block) * alignment;
    for (const Cell& cell : cells) {
        Vec2 middle = cell.corner + cell.size * 0.5f;
        if (flow == Flow::Row) middle.y = block.y / 2;
        if (flow == Flow::Column) middle.x = block.x / 2;
        // Subtracting the centre of the child's own rectangle puts its middle, not its origin, in
        // the cell.
        cell.child->setPosition(lowerLeft + Vec2(middle.x, block.y - middle.y) - cell.child->rect().center());
    }
}
