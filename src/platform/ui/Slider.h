#pragma once

#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

// A value between two ends, set by pressing or dragging along the slider's rectangle from left to right. Setting it
// from code raises the change event too. The fill stretches from the left end to the value, and the handle sits on it.
namespace ui {

class Slider : public Selectable, public DragHandler {
public:
    core::Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);

    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    // Within 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float share);

    void setFill(RectTransform* fill);
    void setHandle(RectTransform* handle);

    void onPointerDown(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    float constrained(float value) const;
    void follow(const PointerEvent& event);
    void place();

    core::Handle<RectTransform> fill_;
    core::Handle<RectTransform> handle_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

} // namespace ui
