#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

// A control that does something when clicked. Its bindings run in the order in which they were added:
//
//     button.onClick.subscribe(&menu, &SideBarMenuController::tabButtonClicked);
namespace ui {

class Button : public Selectable {
public:
    core::Event<> onClick;

    // As a player's click: nothing happens unless the button is interactable.
    void click();

    void onPointerClick(const PointerEvent& event) override;
};

} // namespace ui
