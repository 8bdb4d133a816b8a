#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void LayoutGroup::changed() {
    if (hasObject()) object().markBranchChanged();
}

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    changed();
}

void LayoutGroup::setChildAlignment(core::Vec2 alignment) {
    childAlignment_ = alignment;
    changed();
}

void LayoutGroup::setFitsContent(bool width, bool height) {
    fitsWidth_ = width;
    fitsHeight_ = height;
    changed();
}

void LayoutGroup::place(RectTransform& child, const core::Rect&, core::Vec2 fromTopLeft, core::Vec2 size) {
    const core::Vec2 pivot = child.pivot();
    // Anchored at the group's top left corner, so the place does not depend on the group's pivot.
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(size);
    child.setAnchoredPosition({fromTopLeft.x + size.x * pivot.x, -(fromTopLeft.y + size.y * (1 - pivot.y))});
}

} // namespace ui
