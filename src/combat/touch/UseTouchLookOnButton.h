#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

// Lets a fight button turn the view as well: where the player's setting for that button is on (fire, bomb, jump,
// crouch), the button itself is switched off and the look pad laid over it (`TouchPadObject`, which answers for the
// same action) is shown, so that a thumb on it both presses and aims; where it is off, the plain button is back and
// the pad hidden. Read each time the component is enabled.
namespace combat {

class UseTouchLookOnButton : public scene::Behaviour {
public:
    enum class InGameButton { Attack = 0, BombC4 = 1, Jump = 2, Crouch = 3 };

    InGameButton inGameButtonType = InGameButton::Attack;
    core::Handle<scene::Behaviour> buttonObject;
    core::Handle<scene::Object> TouchPadObject;

    // The player's setting for the kind of button.
    static bool usesLook(InGameButton type);

protected:
    void onEnable() override;
};

} // namespace combat
