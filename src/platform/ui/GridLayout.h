#pragma once

#include "platform/ui/LayoutGroup.h"

// Children in cells of one size, row by row from the top left. The number of columns is fixed, or, at 0, as many as
// the group's width holds.
namespace ui {

class GridLayout : public LayoutGroup {
public:
    core::Vec2 cellSize() const { return cellSize_; }
    void setCellSize(core::Vec2 size);

    core::Vec2 spacing() const { return spacing_; }
    void setSpacing(core::Vec2 spacing);

    int columns() const { return columns_; }
    void setColumns(int columns);

    // The columns used in a group of that width.
    int columnsFor(float width, std::size_t children) const;

    core::Vec2 contentSize(std::span<RectTransform* const> children, const Measure& measure,
                           float width) const override;
    void arrange(std::span<RectTransform* const> children, const Measure& measure,
                 const core::Rect& area) const override;

private:
    core::Vec2 cellSize_{100, 100};
    core::Vec2 spacing_;
    int columns_ = 0;
};

} // namespace ui
