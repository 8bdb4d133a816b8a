#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

// A switch that a click turns on or off. Setting it from code raises the change event too, as a click does, so that
// whatever follows the switch stays in step; the check mark shows while it is on.
namespace ui {

class Toggle : public Selectable {
public:
    core::Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    Graphic* checkmark() const { return checkmark_; }
    void setCheckmark(Graphic* graphic);

    void onPointerClick(const PointerEvent& event) override;

protected:
    void onEnable() override;

private:
    void showCheckmark();

    core::Handle<Graphic> checkmark_;
    bool isOn_ = false;
};

} // namespace ui
