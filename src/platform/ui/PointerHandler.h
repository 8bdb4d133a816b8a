#pragma once

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace scene {
class Object;
}

// What a behaviour implements to hear the pointers over its object. Each finger is its own pointer, so several
// controls can be pressed and dragged at once. Positions are screen pixels from the bottom left.
namespace ui {

struct PointerEvent {
    input::FingerId pointer = 0;
    core::Vec2 position;
    core::Vec2 delta;                 // Since the last event of this pointer.
    core::Vec2 pressPosition;         // Where the finger landed.
    scene::Object* pressed = nullptr; // The object that took the press, if any.
    scene::Object* dragged = nullptr; // The object that took the drag, if any.
};

// Down and up go to the object that took the press; a click follows an up when the finger is still over that object
// and no drag began.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
};

// A drag begins once a finger has moved a little from where it landed, and goes to the nearest object at or above
// the press that takes drags.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

// Where a drag ends: the object under the finger when it lifts.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent&) = 0;
};

} // namespace ui
