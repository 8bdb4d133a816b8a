#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/Selectable.h"

// Clicks when the player taps the control beside it, and only then: a switch set from code stays silent.
namespace scenes::kit {

class ClickOnTap : public scene::Behaviour, public ui::PressHandler {
public:
    void onPointerClick(const ui::PointerEvent& event) override;
};

} // namespace scenes::kit
