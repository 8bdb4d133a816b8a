#pragma once

#include "platform/core/Color.h"
#include "platform/first_person/TouchControl.h"

// A round on-screen button that holds one action for as long as a finger is on it: fire, jump, crouch, reload,
// scope, run. A finger that slides off keeps it held (a thumb wanders); lifting the finger lets go. Its look is two
// plain fields that the scene's theme sets; pressed, it shows its fill stronger.
namespace first_person {

class TouchActionButton : public TouchControl {
public:
    Action action = Action::Attack;

    core::Color idleColor{1, 1, 1, 0.22f};
    core::Color pressedColor{1, 1, 1, 0.45f};

    void contribute(PlayerInput& input) override;
    void TouchesBegan(const Touch& touch) override;
    void TouchesFinished(const Touch& touch) override;

protected:
    void onEnable() override;

private:
    void showPressed(bool pressed);
};

} // namespace first_person
