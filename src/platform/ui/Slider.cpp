/*
 * Turns pointer positions and calls from code into one constrained value, and shows it by moving
 * the anchors of the fill and the handle. Pointer events go through `follow`, `setNormalizedValue`
 * and `setValue`, so they obey the same limits and raise the same event as code does.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace ui {

float Slider::constrained(float value) const {
    // The ends may be given in reverse, while `clamp` needs the lower first: from 10 to 0, a value
    // of 12 becomes 10.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setValue(float value) {
    // Constrained before it is compared, so with whole numbers 3.2 on a value of 3 raises nothing.
    value = constrained(value);
    if (value == value_) return;
    setValueWithoutNotify(value);
    onValueChanged.raise(value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = constrained(value);
    place();
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    setValue(value_);
    // `setValue` returns early when the value still fits, yet its share may have moved: 1 in 0..1
    // stands at the end, in 0..2 halfway.
    place();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    setValue(value_);
}

float Slider::normalizedValue() const { return core::inverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float share) { setValue(min_ + (max_ - min_) * core::clamp01(share)); }

void Slider::setFill(RectTransform* fill) {
    fill_ = fill;
    place();
}

void Slider::setHandle(RectTransform* handle) {
    handle_ = handle;
    place();
}

void Slider::place() {
    const float share = normalizedValue();
    if (RectTransform* fill = fill_) fill->setAnchors({0, 0}, {share, 1});
    if (RectTransform* handle = handle_) handle->setAnchors({share, 0}, {share, 1});
}

void Slider::follow(const PointerEvent& event) {
    if (!isInteractable()) return;
    const RectTransform* area = object().get<RectTransform>();
    if (!area || area->size().x <= 0) return;
    const core::Vec3 local = object().pointToLocal({event.position, 0});
    // With a rectangle from -50 to 50, a local x of 25 gives 0.75. Drags past either end are
    // clamped by `setNormalizedValue`.
    setNormalizedValue((local.x - area->rect().min.x) / area->size().x);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    follow(event);
}

void Slider::onBeginDrag(const PointerEvent& event) { follow(event); }
void Slider::onDrag(const PointerEvent& event) { follow(event); }

} // namespace ui
