#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandler.h"

// The pointer's events on this object as bindable notifications, for behaviours that are not UI controls themselves:
//
//     events.onDrag.subscribe(&lookPad, &TouchPadScrollRectController::OnDrag);
//     events.onPointerDown.subscribe(&button, &zr_UITouchButton_modified::callButtonDownAction);
//
// Its object takes presses, drags and drops; put it beside a scroll view to hear the view's drags as well.
namespace ui {

class PointerEvents : public scene::Behaviour, public PressHandler, public DragHandler, public DropHandler {
public:
    core::Event<const PointerEvent&> onPointerDown;
    core::Event<const PointerEvent&> onPointerUp;
    core::Event<const PointerEvent&> onPointerClick;
    core::Event<const PointerEvent&> onBeginDrag;
    core::Event<const PointerEvent&> onDrag;
    core::Event<const PointerEvent&> onEndDrag;
    core::Event<const PointerEvent&> onDrop;

    void onPointerDown(const PointerEvent& event) override { onPointerDown.raise(event); }
    void onPointerUp(const PointerEvent& event) override { onPointerUp.raise(event); }
    void onPointerClick(const PointerEvent& event) override { onPointerClick.raise(event); }
    void onBeginDrag(const PointerEvent& event) override { onBeginDrag.raise(event); }
    void onDrag(const PointerEvent& event) override { onDrag.raise(event); }
    void onEndDrag(const PointerEvent& event) override { onEndDrag.raise(event); }
    void onDrop(const PointerEvent& event) override { onDrop.raise(event); }
};

} // namespace ui
