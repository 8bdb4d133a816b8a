#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Toggle.h"

// Shows the static joystick's picture of the layout editor exactly while its switch is on. When enabled, the switch
// shows the stored choice; the stored choice itself changes only with the editor's save.
namespace settings {

class CheckIsMovementJoystickStatic : public scene::Behaviour {
public:
    core::Handle<ui::Toggle> ToggleInst;
    core::Handle<scene::Object> JoystickGraphic;

    void changeMovementJoystickMode(bool isStatic);

protected:
    void onCreate() override;
    void onEnable() override;
};

} // namespace settings
