/*
 * Stores a UI rectangle's anchors, pivot, position and size, and answers where it lies on the
 * screen. A setter that finds its value unchanged returns early; otherwise it stores the value and
 * marks the object's branch through `changed`. The setters leave `rect_` alone, so the screen
 * queries combine the object's current world matrix with the rectangle of the last layout pass.
 */
#include "platform/ui/RectTransform.h"

namespace ui {

void RectTransform::changed() {
    // Values may be set before the component has an object; then there is no branch to mark.
    if (hasObject()) object().markBranchChanged();
}

void RectTransform::setAnchors(core::Vec2 min, core::Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    changed();
}

void RectTransform::setPivot(core::Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    changed();
}

void RectTransform::setAnchoredPosition(core::Vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    changed();
}

void RectTransform::setSizeDelta(core::Vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    changed();
}

void RectTransform::setOffsets(core::Vec2 min, core::Vec2 max) {
    const core::Vec2 size = max - min;
    // The inverse of `offsetMin` and `offsetMax`: offsets (10, 20) and (110, 60) with a centred
    // pivot give size (100, 40) and position (60, 40).
    const core::Vec2 position = min + size * pivot_;
    if (size == sizeDelta_ && position == anchoredPosition_) return;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    changed();
}

void RectTransform::fillParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    setOffsets({0, 0}, {0, 0});
}

bool RectTransform::readAnimated(std::string_view property, std::span<float> value) const {
    if (property == "localScale" && value.size() == 3) {
        const core::Vec3 scale = object().localScale();
        std::ranges::copy(std::array{scale.x, scale.y, scale.z}, value.begin());
        return true;
    }
    const core::Vec2* pair = property == "anchoredPosition" ? &anchoredPosition_
                             : property == "sizeDelta"      ? &sizeDelta_
                                                            : nullptr;
    if (!pair || value.size() != 2) return false;
    std::ranges::copy(std::array{pair->x, pair->y}, value.begin());
    return true;
}

// Needs three values for "localScale" and at least two for any other name, since the pair is read
// before the name is compared.
void RectTransform::writeAnimated(std::string_view property, std::span<const float> value) {
    if (property == "localScale") return object().setLocalScale({value[0], value[1], value[2]});
    const core::Vec2 pair{value[0], value[1]};
    if (property == "anchoredPosition" && pair != anchoredPosition_) setAnchoredPosition(pair);
    if (property == "sizeDelta" && pair != sizeDelta_) setSizeDelta(pair);
}

std::array<core::Vec2, 4> RectTransform::screenCorners() const {
    const core::Mat4& matrix = object().worldMatrix();
    // `rect_` is relative to the pivot, so the matrix adds the pivot's place: a corner at (-50,
    // -20), scaled by 2 with the pivot at (300, 200), lands at (200, 160).
    const auto at = [&](float x, float y) { return core::Vec2{matrix * core::Vec4{x, y, 0, 1}}; };
    return {at(rect_.min.x, rect_.min.y), at(rect_.min.x, rect_.max.y), at(rect_.max.x, rect_.max.y),
            at(rect_.max.x, rect_.min.y)};
}

core::Rect RectTransform::screenBounds() const {
    const auto corners = screenCorners();
    // Starting from a corner, not from zero, keeps the screen's origin out of the box. A turned
    // rectangle gets a box larger than itself.
    core::Rect bounds{corners[0], corners[0]};
    for (const core::Vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

bool RectTransform::containsScreenPoint(core::Vec2 point) const {
    // The point takes the object's own depth and is tested in local space, so a rectangle turned
    // in the screen plane is matched exactly, unlike with `screenBounds`.
    const core::Vec3 local = object().pointToLocal({point, object().position().z});
    return rect_.contains(core::Vec2{local});
}

} // namespace ui
