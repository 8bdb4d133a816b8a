#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

// Moves its content, a direct child of the viewport (the scroll rectangle's own object), with a finger; after release
// the content glides on and slows down (inertia), and content pulled beyond its ends springs back. Put a `Mask` on the
// viewport to cut the content to it. The normalised position is 0 at the left or bottom end and 1 at the right or top
// end. Times are real seconds, so menus scroll while the game is paused.
namespace ui {

class ScrollRect : public scene::Behaviour, public DragHandler {
public:
    core::Event<core::Vec2> onValueChanged;

    RectTransform* content() const { return content_; }
    void setContent(RectTransform* content);

    // The own rectangle unless set.
    RectTransform* viewport() const;

    void setAxes(bool horizontal, bool vertical);
    bool isHorizontal() const { return horizontal_; }
    bool isVertical() const { return vertical_; }

    bool hasInertia() const { return inertia_; }
    void setInertia(bool inertia) { inertia_ = inertia; }

    // The share of its speed that the content keeps after each second of gliding.
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float rate) { decelerationRate_ = core::clamp01(rate); }

    // Whether content can be pulled past its ends (it springs back), or stops there.
    bool isElastic() const { return elastic_; }
    void setElastic(bool elastic) { elastic_ = elastic; }

    core::Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }

    core::Vec2 normalizedPosition() const;
    void setNormalizedPosition(core::Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position);

    void stopMovement() { velocity_ = {}; }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        core::Rect view;
        core::Rect content;
    };

    // Both in the viewport's own space, as the content's anchored position now puts it.
    std::optional<Bounds> bounds() const;
    core::Vec2 overshoot(core::Vec2 anchoredPosition) const;
    float unitsPerPixel() const;
    void moveTo(core::Vec2 anchoredPosition);

    core::Handle<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    bool elastic_ = true;
    float decelerationRate_ = 0.135f;
    core::Vec2 velocity_;
    core::Vec2 dragStartPointer_;
    core::Vec2 dragStartContent_;
    core::Vec2 previousPosition_;
    core::Vec2 lastNormalized_{-1, -1};
    input::FingerId dragPointer_ = 0;
    bool dragging_ = false;
};

} // namespace ui
