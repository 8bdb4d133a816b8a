#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

// The look of an on/off switch: the track turns the good colour and the knob slides to the right while it is on.
// It follows the toggle's change event, which a toggle raises when set from code too.
namespace scenes::kit {

class SwitchLook : public scene::Behaviour {
public:
    void setParts(ui::Toggle& toggle, ui::Image& track, ui::RectTransform& knob);

protected:
    void onEnable() override { show(); }
    void onLateUpdate() override;

private:
    void show();

    core::Handle<ui::Toggle> toggle_;
    core::Handle<ui::Image> track_;
    core::Handle<ui::RectTransform> knob_;
    bool shownOn_ = false;
    bool shownEnabled_ = true;
};

} // namespace scenes::kit
