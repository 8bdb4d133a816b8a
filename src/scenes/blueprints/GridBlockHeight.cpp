/*
 * Counts the grid's active tiles in the late update, turns them into rows and sets the block's
 * preferred height when the result differs from the last.
 */
#include "scenes/blueprints/GridBlockHeight.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "scenes/kit/Parts.h"

#include <algorithm>

namespace scenes::blueprints {

void GridBlockHeight::onLateUpdate() {
    if (!grid) return;
    const auto* rect = grid->object().get<ui::RectTransform>();
    if (!rect) return;
    std::size_t tiles = 0;
    for (const scene::Object* child : grid->object().children())
        if (child->isActiveSelf()) ++tiles;
    const int columns = std::max(grid->columnsFor(rect->size().x, tiles), 1);
    // Rounds up: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(tiles) + columns - 1) / columns;
    const float height = titleHeight + static_cast<float>(rows) * rowHeight;
    if (height == shown_) return;
    shown_ = height;
    kit::setPreferredSize(object(), {0, height});
}

} // namespace scenes::blueprints
