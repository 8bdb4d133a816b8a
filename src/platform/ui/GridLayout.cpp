/*
 * Computes a grid's size and its children's places from the cell size and spacing alone, without
 * measuring the children. `columnsFor` decides the columns for both `contentSize` and `arrange`,
 * so the two agree on where rows break.
 */
#include "platform/ui/GridLayout.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ui {

void GridLayout::setCellSize(core::Vec2 size) {
    cellSize_ = size;
    changed();
}

void GridLayout::setSpacing(core::Vec2 spacing) {
    spacing_ = spacing;
    changed();
}

void GridLayout::setColumns(int columns) {
    columns_ = std::max(0, columns);
    changed();
}

int GridLayout::columnsFor(float width, std::size_t children) const {
    if (columns_ > 0) return columns_;
    // Without a width to fill, all children go in one row.
    if (width <= 0) return std::max<int>(1, static_cast<int>(children));
    const float inner = width - padding().left - padding().right;
    // Adding one gap to the width makes up for the last column having none after it: 430 units
    // with cells of 100 and gaps of 10 hold 440 / 110 = 4 columns.
    return std::max(1, static_cast<int>(std::floor((inner + spacing_.x) / (cellSize_.x + spacing_.x))));
}

core::Vec2 GridLayout::contentSize(std::span<RectTransform* const> children, const Measure&, float width) const {
    const int count = static_cast<int>(children.size());
    // Columns that stay empty take no room, so a short single row can still be aligned as a whole.
    const int columns = std::min(columnsFor(width, children.size()), std::max(count, 1));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const Padding& pad = padding();
    const auto span = [](int cells, float cell, float gap) {
        return cells == 0 ? 0 : cells * cell + (cells - 1) * gap;
    };
    return {span(count == 0 ? 0 : columns, cellSize_.x, spacing_.x) + pad.left + pad.right,
            span(rows, cellSize_.y, spacing_.y) + pad.top + pad.bottom};
}

void GridLayout::arrange(std::span<RectTransform* const> children, const Measure& measure,
                         const core::Rect& area) const {
    const int columns = columnsFor(area.size().x, children.size());
    const Padding& pad = padding();
    const core::Vec2 needed = contentSize(children, measure, area.size().x);
    // Content larger than the area leaves no free space, so it starts at the padding instead of
    // before it.
    const core::Vec2 free = glm::max(core::Vec2{}, area.size() - needed);
    // Offsets run down from the top while alignment runs up, so 1 in y means the top.
    const core::Vec2 start{pad.left + free.x * childAlignment().x, pad.top + free.y * (1 - childAlignment().y)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const core::Vec2 at = start + core::Vec2{column, row} * (cellSize_ + spacing_);
        place(*children[i], area, at, cellSize_);
    }
}

} // namespace ui
