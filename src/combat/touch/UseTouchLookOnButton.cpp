/*
 * Looks up the player's setting for one kind of button and, on enabling, switches on either the
 * plain button or its look pad.
 */
#include "combat/touch/UseTouchLookOnButton.h"

#include "state/GlobalVars.h"

namespace combat {

bool UseTouchLookOnButton::usesLook(InGameButton type) {
    const auto& vars = state::GlobalVars;
    switch (type) {
    case InGameButton::Attack: return vars.attackButtonUseLook;
    case InGameButton::BombC4: return vars.bombC4ButtonUseLook;
    case InGameButton::Jump: return vars.jumpButtonUseLook;
    case InGameButton::Crouch: return vars.crouchButtonUseLook;
    }
    // Reached only by a value outside the enumeration, which then keeps the plain button.
    return false;
}

void UseTouchLookOnButton::onEnable() {
    const bool look = usesLook(inGameButtonType);
    if (buttonObject) buttonObject->setEnabled(!look);
    if (TouchPadObject) TouchPadObject->setActive(look);
}

} // namespace combat
