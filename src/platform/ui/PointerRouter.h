#pragma once

#include "platform/core/Handle.h"
#include "platform/input/Input.h"

#include <span>
#include <vector>

namespace scene {
class Object;
}

// Turns a frame's fingers into pointer events on the controls under them, one pointer per finger, so that several
// controls can be pressed and dragged at once. A finger that lands presses what the UI's hit test finds there; a
// finger that moves far enough drags the nearest object that takes drags; one that lifts releases, clicks what it
// pressed if it is still over it and did not drag, and drops onto what takes drops. Positions are screen pixels
// from the bottom left. It holds weak handles to what its fingers press and drag.
namespace ui {

class InputField;
class UiSystem;

class PointerRouter {
public:
    // `screenHeight` in pixels sets how far a finger moves before a drag begins; `focus` is the field being edited,
    // whose edit a press elsewhere ends.
    void route(std::span<const input::Finger> fingers, UiSystem& ui, float screenHeight, InputField* focus);

private:
    struct Pointer {
        input::FingerId id;
        core::Handle<scene::Object> pressed;
        core::Handle<scene::Object> dragTarget;
        core::Vec2 pressPosition;
        core::Vec2 last;
        bool dragging = false;
    };

    void press(const input::Finger& finger, UiSystem& ui, InputField* focus);
    static void move(Pointer& pointer, const input::Finger& finger, float screenHeight);
    static void release(Pointer& pointer, const input::Finger& finger, UiSystem& ui);

    std::vector<Pointer> pointers_;
};

} // namespace ui
