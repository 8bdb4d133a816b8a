#pragma once

#include "platform/ui/LayoutGroup.h"

// Children one after another, in a row from left to right or a column from top to bottom. Each takes the size it
// would like along the line; across it, it either keeps its own or fills the group.
namespace ui {

class StackLayout : public LayoutGroup {
public:
    enum class Axis { Row, Column };

    explicit StackLayout(Axis axis) : axis_(axis) {}

    float spacing() const { return spacing_; }
    void setSpacing(float spacing);

    bool fillsAcross() const { return fillsAcross_; }
    void setFillsAcross(bool fills);

    core::Vec2 contentSize(std::span<RectTransform* const> children, const Measure& measure,
                           float width) const override;
    void arrange(std::span<RectTransform* const> children, const Measure& measure,
                 const core::Rect& area) const override;

private:
    Axis axis_;
    float spacing_ = 0;
    bool fillsAcross_ = false;
};

class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(Axis::Row) {}
};

class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(Axis::Column) {}
};

} // namespace ui
