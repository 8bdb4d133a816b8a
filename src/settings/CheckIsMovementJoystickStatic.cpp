/*
 * Ties a picture's visibility to a switch, through a subscription for later changes and a direct
 * call on enabling.
 */
#include "settings/CheckIsMovementJoystickStatic.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace settings {

void CheckIsMovementJoystickStatic::onCreate() {
    if (ToggleInst)
        ToggleInst->onValueChanged.subscribe(this, &CheckIsMovementJoystickStatic::changeMovementJoystickMode);
}

void CheckIsMovementJoystickStatic::onEnable() {
    if (ToggleInst) ToggleInst->setIsOnWithoutNotify(state::GlobalVars.movementJoystickIsStatic);
    // The silent set above raises no change, so the picture is updated by hand; without a switch
    // the stored choice decides.
    changeMovementJoystickMode(ToggleInst ? ToggleInst->isOn() : state::GlobalVars.movementJoystickIsStatic);
}

void CheckIsMovementJoystickStatic::changeMovementJoystickMode(bool isStatic) {
    if (JoystickGraphic) JoystickGraphic->setActive(isStatic);
}

} // namespace settings
