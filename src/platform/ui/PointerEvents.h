#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandler.h"

// The pointer's events on this object as bindable notifications, for behaviours that are not UI controls themselves:
//
//     events.dragged.subscribe(&lookPad, &TouchPadScrollRectController::OnDrag);
//     events.pressed.subscribe(&button, &zr_UITouchButton_modified::callButtonDownAction);
//
// Its object takes presses, drags and drops; put it beside a scroll view to hear the view's drags as well.
namespace ui {

class PointerEvents : public scene::Behaviour, public PressHandler, public DragHandler, public DropHandler {
public:
    core::Event<const PointerEvent&> pressed;
    core::Event<const PointerEvent&> released;
    core::Event<const PointerEvent&> clicked;
    core::Event<const PointerEvent&> dragBegan;
    core::Event<const PointerEvent&> dragged;
    core::Event<const PointerEvent&> dragEnded;
    core::Event<const PointerEvent&> dropped;

    void onPointerDown(const PointerEvent& event) override { pressed.raise(event); }
    void onPointerUp(const PointerEvent& event) override { released.raise(event); }
    void onPointerClick(const PointerEvent& event) override { clicked.raise(event); }
    void onBeginDrag(const PointerEvent& event) override { dragBegan.raise(event); }
    void onDrag(const PointerEvent& event) override { dragged.raise(event); }
    void onEndDrag(const PointerEvent& event) override { dragEnded.raise(event); }
    void onDrop(const PointerEvent& event) override { dropped.raise(event); }
};

} // namespace ui
