/*
 * Scrolls by changing the content's anchored position, from three sides: a drag, code that sets a
 * normalised position, and the glide or spring-back in `onLateUpdate`. `bounds` puts view and
 * content into one space, and `overshoot` and the normalised positions are worked out from it.
 * While a drag lasts, `onLateUpdate` only measures the speed; after it, the same method uses that
 * speed to move the content. Listeners are told there too, at most once a frame, whichever side
 * moved the content.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

namespace ui {
namespace {

// How quickly content pulled beyond an end comes back: the share of the distance left after each second.
constexpr float kSpringBackPerSecond = 0.0001f;

// A speed below this, in canvas units a second, has stopped.
constexpr float kStoppedSpeed = 1;

// How far a pull beyond an end follows the finger: it gives way less the farther it goes.
float rubberBand(float overshoot, float viewSize) {
    // Also keeps the division below from a zero size. The result nears the view's size but never
    // passes it: 200 units beyond an end of a 400 unit view give about 86.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

} // namespace

void ScrollRect::setContent(RectTransform* content) { content_ = content; }

RectTransform* ScrollRect::viewport() const { return object().get<RectTransform>(); }

void ScrollRect::setAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

std::optional<ScrollRect::Bounds> ScrollRect::bounds() const {
    const RectTransform* view = viewport();
    const RectTransform* content = content_;
    if (!view || !content) return std::nullopt;
    const core::Rect viewRect = view->rect();
    // With anchors apart, the anchored position counts from the point that the content's pivot
    // marks between them. Example in y: a view from -200 to 200, anchors and pivot at 1, position
    // 0 and height 1000 put the content from -800 to 200.
    const core::Vec2 anchor = content->anchorMin() + (content->anchorMax() - content->anchorMin()) * content->pivot();
    const core::Vec2 pivotAt = viewRect.min + viewRect.size() * anchor + content->anchoredPosition();
    core::Rect contentRect{pivotAt + content->rect().min, pivotAt + content->rect().max};

    // Content smaller than the view behaves as if it filled it, lying where its pivot says.
    for (int axis = 0; axis < 2; ++axis) {
        // In the same view, content 300 high with its pivot at 1 misses 100, all added below: it
        // then spans -200 to 200 and counts as at rest.
        const float missing = viewRect.size()[axis] - contentRect.size()[axis];
        if (missing > 0) {
            contentRect.min[axis] -= missing * content->pivot()[axis];
            contentRect.max[axis] += missing * (1 - content->pivot()[axis]);
        }
    }
    return Bounds{viewRect, contentRect};
}

// Returns what must be added to `anchoredPosition` to bring the content back to its end, zero
// where it covers the view. The position may be one not yet applied. Since `bounds` makes the
// content at least as large as the view, only one end per axis can be short.
core::Vec2 ScrollRect::overshoot(core::Vec2 anchoredPosition) const {
    const std::optional<Bounds> now = bounds();
    if (!now) return {};
    const core::Vec2 shift = anchoredPosition - content_->anchoredPosition();
    const core::Rect content{now->content.min + shift, now->content.max + shift};
    core::Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (content.min[axis] > now->view.min[axis])
            offset[axis] = now->view.min[axis] - content.min[axis];
        else if (content.max[axis] < now->view.max[axis])
            offset[axis] = now->view.max[axis] - content.max[axis];
    }
    return offset;
}

float ScrollRect::unitsPerPixel() const {
    const RectTransform* view = viewport();
    if (!view) return 1;
    // The length of the matrix's first column is the pixels one unit covers, whatever the
    // rotation; the x scale serves both axes. At scale 2 a finger moving 30 pixels moves the
    // content 15 units.
    const float pixels = glm::length(core::Vec2{view->object().worldMatrix()[0]});
    return pixels > 0 ? 1 / pixels : 1;
}

void ScrollRect::moveTo(core::Vec2 anchoredPosition) {
    RectTransform* content = content_;
    if (!content) return;
    const core::Vec2 now = content->anchoredPosition();
    // A locked axis keeps its present value, so callers can work out both axes without checking.
    if (!horizontal_) anchoredPosition.x = now.x;
    if (!vertical_) anchoredPosition.y = now.y;
    if (anchoredPosition != now) content->setAnchoredPosition(anchoredPosition);
}

core::Vec2 ScrollRect::normalizedPosition() const {
    const std::optional<Bounds> now = bounds();
    if (!now) return {};
    core::Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = now->content.size()[axis] - now->view.size()[axis];
        // Content no larger than the view has no room to scroll and reports 0, which also avoids
        // dividing by zero.
        position[axis] = room > 0 ? (now->view.min[axis] - now->content.min[axis]) / room : 0;
    }
    return position;
}

void ScrollRect::setNormalizedPosition(core::Vec2 position) {
    const std::optional<Bounds> now = bounds();
    RectTransform* content = content_;
    if (!now || !content) return;
    core::Vec2 target = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = now->content.size()[axis] - now->view.size()[axis];
        // With a view of 400 and content of 1000 the room is 600, so 0.25 puts the content's lower
        // end 150 units below the view's. Values outside 0 to 1 are not clamped here.
        const float wantedMin = now->view.min[axis] - position[axis] * std::max(room, 0.0f);
        target[axis] += wantedMin - now->content.min[axis];
    }
    // A position set from code is where the content stays.
    velocity_ = {};
    if (target != content->anchoredPosition()) content->setAnchoredPosition(target);
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    setNormalizedPosition({position, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    setNormalizedPosition({normalizedPosition().x, position});
}

void ScrollRect::onBeginDrag(const PointerEvent& event) {
    // The first finger keeps the drag; a second one is ignored until it ends.
    if (dragging_ || !content_) return;
    dragging_ = true;
    dragPointer_ = event.pointer;
    // Measured from where the drag began, not from the press, so the content does not jump by the
    // threshold distance.
    dragStartPointer_ = event.position;
    dragStartContent_ = content_->anchoredPosition();
    previousPosition_ = dragStartContent_;
    velocity_ = {};
}

void ScrollRect::onDrag(const PointerEvent& event) {
    if (!dragging_ || event.pointer != dragPointer_ || !content_) return;
    // Worked out from the start of the drag each time, not summed from deltas, so the softened
    // pull does not build up and the content returns with the finger.
    core::Vec2 target = dragStartContent_ + (event.position - dragStartPointer_) * unitsPerPixel();
    if (const RectTransform* view = viewport()) {
        const core::Vec2 beyond = overshoot(target);
        for (int axis = 0; axis < 2; ++axis) {
            if (beyond[axis] == 0) continue;
            // This puts the content exactly at its end; an elastic list then gets the softened
            // part of the pull back.
            target[axis] += beyond[axis];
            if (elastic_) target[axis] -= rubberBand(beyond[axis], view->size()[axis]);
        }
    }
    moveTo(target);
}

void ScrollRect::onEndDrag(const PointerEvent& event) {
    // The speed is kept here, as the glide starts from it.
    if (event.pointer == dragPointer_) dragging_ = false;
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::onLateUpdate() {
    RectTransform* content = content_;
    if (!content) return;
    const float seconds = time().realDelta();
    // The speed below divides by this time.
    if (seconds <= 0) return;
    core::Vec2 position = content->anchoredPosition();

    if (dragging_) {
        // The speed follows the finger smoothly, so one jerky frame does not fling the list.
        const core::Vec2 speed = (position - previousPosition_) / seconds;
        // At 60 frames a second each frame closes a sixth of the gap: from rest, a speed of 600
        // gives 100 after one frame. A finger held still before lifting lets the speed die away.
        velocity_ = core::lerp(velocity_, speed, seconds * 10);
    } else {
        const core::Vec2 beyond = overshoot(position);
        for (int axis = 0; axis < 2; ++axis) {
            if (beyond[axis] != 0) {
                if (elastic_) {
                    // A power of the elapsed time makes the return equally quick at any frame
                    // rate: of 100 units about 86 are left after a sixtieth of a second, and 1
                    // after half a second.
                    const float kept = std::pow(kSpringBackPerSecond, seconds);
                    const float left = beyond[axis] * kept;
                    // The last half unit is closed at once; the shrinking distance would otherwise
                    // linger.
                    position[axis] += beyond[axis] - (std::abs(left) < 0.5f ? 0 : left);
                } else {
                    position[axis] += beyond[axis];
                }
                // A glide that overran an end loses its speed here, in the following frame, and
                // the content comes back.
                velocity_[axis] = 0;
            } else if (inertia_) {
                // At the default rate a speed of 1000 is down to 135 after one second.
                velocity_[axis] *= std::pow(decelerationRate_, seconds);
                if (std::abs(velocity_[axis]) < kStoppedSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * seconds;
            } else {
                velocity_[axis] = 0;
            }
        }
        moveTo(position);
    }
    // Taken after the move, so that the next frame of a drag measures only its own movement.
    previousPosition_ = content->anchoredPosition();

    const core::Vec2 normalized = normalizedPosition();
    if (normalized != lastNormalized_) {
        // Stored before the event goes out, so a listener that moves the content again is answered
        // in the next frame. The starting value of -1 makes the first update report the position
        // even if nothing has moved.
        lastNormalized_ = normalized;
        onValueChanged.raise(normalized);
    }
}

} // namespace ui
