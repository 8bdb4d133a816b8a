#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

// A switch that a click turns on or off. Setting it from code raises the change event too, as a click does, so that
// whatever follows the switch, such as its look, stays in step.
namespace ui {

class Toggle : public Selectable {
public:
    core::Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    void onPointerClick(const PointerEvent& event) override;

private:
    bool isOn_ = false;
};

} // namespace ui
