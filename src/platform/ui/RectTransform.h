#pragma once

#include "platform/animation/Animatable.h"
#include "platform/scene/Object.h"

// Where a UI object stands within its parent's rectangle, in canvas units with y up. Anchors are fractions of the
// parent's rectangle; the pivot is a fraction of this one. With both anchors at one point, `anchoredPosition` places
// the pivot relative to that point and `sizeDelta` is the size; with anchors apart, the rectangle stretches with the
// parent and `sizeDelta` is what it adds to the anchored span.
//
// The layout pass of the UI works out `rect` and writes the object's local position (the pivot relative to the
// parent's pivot), so a UI object's world position is its pivot in screen pixels. Moving the object directly moves its
// anchored position along.
//
// Clips slide and grow it through "anchoredPosition" and "sizeDelta" (two values each) and "localScale" (three).
namespace ui {

class RectTransform : public scene::Behaviour, public animation::Animatable {
public:
    core::Vec2 anchorMin() const { return anchorMin_; }
    core::Vec2 anchorMax() const { return anchorMax_; }
    core::Vec2 pivot() const { return pivot_; }
    core::Vec2 anchoredPosition() const { return anchoredPosition_; }
    core::Vec2 sizeDelta() const { return sizeDelta_; }

    void setAnchors(core::Vec2 min, core::Vec2 max);
    void setAnchor(core::Vec2 both) { setAnchors(both, both); }
    void setPivot(core::Vec2 pivot);
    void setAnchoredPosition(core::Vec2 position);
    void setSizeDelta(core::Vec2 size);

    // The corners' distances from the anchors, as the engine's editors show them.
    core::Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    core::Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (core::Vec2{1} - pivot_); }
    void setOffsets(core::Vec2 min, core::Vec2 max);

    // Anchors at the parent's corners and no offsets.
    void fillParent();

    // In its own space, whose origin is the pivot; as of the last layout pass.
    const core::Rect& rect() const { return rect_; }
    core::Vec2 size() const { return rect_.size(); }

    // The rectangle's corners on the screen, in pixels: bottom left, top left, top right, bottom right.
    std::array<core::Vec2, 4> screenCorners() const;
    core::Rect screenBounds() const;
    bool containsScreenPoint(core::Vec2 point) const;

    bool readAnimated(std::string_view property, std::span<float> value) const override;
    void writeAnimated(std::string_view property, std::span<const float> value) override;

private:
    friend class Layout;

    void changed();

    core::Vec2 anchorMin_{0.5f, 0.5f};
    core::Vec2 anchorMax_{0.5f, 0.5f};
    core::Vec2 pivot_{0.5f, 0.5f};
    core::Vec2 anchoredPosition_;
    core::Vec2 sizeDelta_{100, 100};
    core::Rect rect_;
    core::Vec3 placedAt_; // The local position that layout last wrote.
    bool placed_ = false;
};

} // namespace ui
