/*
 * Measures and places children in a line, with the same code for rows and columns: `along` is the
 * index of the line's axis and `across` that of the other. `arrange` first asks `contentSize` for
 * the room needed, then measures each child again, so both must hand `measure` the same widths.
 */
#include "platform/ui/StackLayout.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void StackLayout::setSpacing(float spacing) {
    spacing_ = spacing;
    changed();
}

void StackLayout::setFillsAcross(bool fills) {
    fillsAcross_ = fills;
    changed();
}

core::Vec2 StackLayout::contentSize(std::span<RectTransform* const> children, const Measure& measure,
                                    float width) const {
    const int along = axis_ == Axis::Row ? 0 : 1;
    const int across = 1 - along;
    const Padding& pad = padding();
    const float innerWidth = width > 0 ? width - pad.left - pad.right : 0;
    core::Vec2 total;
    for (RectTransform* child : children) {
        // Only a column that fills across hands its children a width; otherwise they are measured
        // with 0.
        const float childWidth = axis_ == Axis::Column && fillsAcross_ ? innerWidth : 0;
        const core::Vec2 size = measure(child->object(), childWidth);
        total[along] += size[along];
        // Lengths add up along the line and the largest counts across it: a row of 30x10 and 20x40
        // with spacing 5 needs 55x40 before padding.
        total[across] = std::max(total[across], size[across]);
    }
    // Without the check, the unsigned count of an empty group would wrap round.
    if (!children.empty()) total[along] += spacing_ * static_cast<float>(children.size() - 1);
    return total + core::Vec2{pad.left + pad.right, pad.top + pad.bottom};
}

void StackLayout::arrange(std::span<RectTransform* const> children, const Measure& measure,
                          const core::Rect& area) const {
    const int along = axis_ == Axis::Row ? 0 : 1;
    const int across = 1 - along;
    const Padding& pad = padding();
    const core::Vec2 inner = area.size() - core::Vec2{pad.left + pad.right, pad.top + pad.bottom};
    const core::Vec2 needed =
        contentSize(children, measure, area.size().x) - core::Vec2{pad.left + pad.right, pad.top + pad.bottom};
    const core::Vec2 alignment = childAlignment();

    // Free room along the line goes before the children as the alignment says; y runs down from the top.
    const float free = std::max(0.0f, inner[along] - needed[along]);
    // An upward alignment is turned into a distance from the top: 100 free with `alignment.y` 0.75
    // leaves 25 above the first child.
    float cursor = along == 0 ? free * alignment.x : free * (1 - alignment.y);
    for (RectTransform* child : children) {
        const float childWidth = axis_ == Axis::Column && fillsAcross_ ? inner.x : 0;
        core::Vec2 size = measure(child->object(), childWidth);
        if (fillsAcross_) size[across] = inner[across];
        // Negative when the child is larger than the group; at an alignment of 0.5, -20 lets it
        // stick out by 10 on both sides.
        const float room = inner[across] - size[across];
        core::Vec2 at;
        at[along] = cursor;
        at[across] = across == 0 ? room * alignment.x : room * (1 - alignment.y);
        place(*child, area, at + core::Vec2{pad.left, pad.top}, size);
        cursor += size[along] + spacing_;
    }
}

} // namespace ui
