/*
 * Keeps one record per finger between frames and turns the finger's phase into handler calls.
 * `route` looks each finger up by id: a new one goes through `press`, a known one through `move`
 * or, when it leaves, `release`. What a finger presses and may drag is settled once, in `press`;
 * the later steps send to those stored objects and repeat the hit test only for the click and the
 * drop. Each call needs the full set of fingers, since a pointer missing from it is forgotten.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/HandlerDispatch.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiSystem.h"

namespace ui {
namespace {

// A finger has to move this share of the screen's height, and at least the pixels, before a drag begins; less is a
// shaky tap.
constexpr float kDragThresholdShare = 0.012f;
// The larger limit counts: a screen 1080 pixels high needs 12.96 pixels of movement, while one of
// 600 would need 7.2 and so gets 8.
constexpr float kDragThresholdPixels = 8;

} // namespace

void PointerRouter::route(std::span<const input::Finger> fingers, UiSystem& ui, float screenHeight, InputField* focus) {
    for (const input::Finger& finger : fingers) {
        const auto pointer = std::ranges::find(pointers_, finger.id, &Pointer::id);
        if (finger.phase == input::Finger::Phase::Began) {
            // An id can return for a new touch; a second record beside the old one would leave the
            // lookup finding the stale one.
            if (pointer != pointers_.end()) pointers_.erase(pointer);
            press(finger, ui, focus);
        } else if (pointer != pointers_.end()) {
            if (finger.isLeaving()) {
                // `release` works on a copy, because the record is already off the list when the
                // handlers run.
                Pointer leaving = *pointer;
                pointers_.erase(pointer);
                release(leaving, finger, ui);
            } else {
                move(*pointer, finger, screenHeight);
            }
        }
    }
    // Fingers that vanished without a word are let go.
    std::erase_if(pointers_, [&](const Pointer& pointer) {
        return std::ranges::find(fingers, pointer.id, &input::Finger::id) == fingers.end();
    });
}

void PointerRouter::press(const input::Finger& finger, UiSystem& ui, InputField* focus) {
    const UiSystem::Hit hit = ui.hitAt(finger.position);
    scene::Object* hitObject = hit.graphic ? &hit.graphic->object() : nullptr;
    // Press and drag targets are looked up separately, so a finger on a button inside a scroll
    // view presses the button and can still drag the view.
    Pointer pointer{.id = finger.id,
                    .pressed = hit.pressTarget,
                    .dragTarget = nearestTaking<DragHandler>(hitObject),
                    .pressPosition = finger.position,
                    .last = finger.position};

    // A press anywhere but on the field being edited ends the edit.
    if (focus && (!hit.pressTarget || hit.pressTarget != &focus->object())) focus->endEdit();

    const PointerEvent event{.pointer = finger.id,
                             .position = finger.position,
                             .pressPosition = finger.position,
                             .pressed = pointer.pressed,
                             .dragged = nullptr};
    // A press that hits nothing is recorded too; its moves then only update `last`.
    pointers_.push_back(pointer);
    sendTo<PressHandler>(hit.pressTarget, [&](PressHandler& handler) { handler.onPointerDown(event); });
}

void PointerRouter::move(Pointer& pointer, const input::Finger& finger, float screenHeight) {
    if (finger.position == pointer.last) return;
    PointerEvent event{.pointer = finger.id,
                       .position = finger.position,
                       .delta = finger.position - pointer.last,
                       .pressPosition = pointer.pressPosition,
                       .pressed = pointer.pressed,
                       .dragged = pointer.dragTarget};
    // This advances below the threshold as well, so the first drag event's delta covers one step
    // only: after moves of 10 and then 5 pixels against a threshold of 12.96, it is 5.
    // `pressPosition` gives the whole way.
    pointer.last = finger.position;
    scene::Object* target = pointer.dragTarget;
    // Without a drag target `dragging` stays false, so such a finger may wander and still click on
    // its return.
    if (!target) return;
    if (!pointer.dragging) {
        const float threshold = std::max(kDragThresholdPixels, screenHeight * kDragThresholdShare);
        if (glm::distance(finger.position, pointer.pressPosition) < threshold) return;
        pointer.dragging = true;
        sendTo<DragHandler>(target, [&](DragHandler& handler) { handler.onBeginDrag(event); });
    }
    sendTo<DragHandler>(target, [&](DragHandler& handler) { handler.onDrag(event); });
}

// Handlers hear the up first, then either a click or a drop, and the end of the drag last.
void PointerRouter::release(Pointer& pointer, const input::Finger& finger, UiSystem& ui) {
    const PointerEvent event{.pointer = finger.id,
                             .position = pointer.last,
                             .pressPosition = pointer.pressPosition,
                             .pressed = pointer.pressed,
                             .dragged = pointer.dragTarget};
    scene::Object* pressed = pointer.pressed;
    sendTo<PressHandler>(pressed, [&](PressHandler& handler) { handler.onPointerUp(event); });
    // A finger can leave in another phase than `Ended`; it still sends the up and the end of a
    // drag, but neither click nor drop.
    const bool ended = finger.phase == input::Finger::Phase::Ended;
    if (ended && pressed && !pointer.dragging) {
        const UiSystem::Hit hit = ui.hitAt(pointer.last);
        // The graphic under the finger may be a child of the pressed object, such as a button's
        // label.
        if (hit.graphic && hit.graphic->object().isAtOrBelow(*pressed))
            sendTo<PressHandler>(pressed, [&](PressHandler& handler) { handler.onPointerClick(event); });
    }
    if (pointer.dragging) {
        if (ended) {
            const UiSystem::Hit hit = ui.hitAt(pointer.last);
            scene::Object* dropTarget = nearestTaking<DropHandler>(hit.graphic ? &hit.graphic->object() : nullptr);
            sendTo<DropHandler>(dropTarget, [&](DropHandler& handler) { handler.onDrop(event); });
        }
        sendTo<DragHandler>(pointer.dragTarget, [&](DragHandler& handler) { handler.onEndDrag(event); });
    }
}

} // namespace ui
