#pragma once

#include "platform/first_person/TouchControl.h"

// A two-state touch control: each press flips `State`, shows `Checkmark` exactly while the state is on, and tells
// `ChangeControl` about it. `Background` is the toggle's plate, shown always.
namespace combat {

class zr_UIToggle : public first_person::TouchControl {
public:
    core::Handle<scene::Object> Background;
    core::Handle<scene::Object> Checkmark;
    bool State = true;

    virtual void OnPressControl();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace combat
