#pragma once

#include "platform/first_person/InputRegistry.h"
#include "platform/scene/Behaviour.h"

// The desktop's hands: keys and a captured mouse feed the same actions as the touch controls. WASD or the arrows move,
// the mouse looks, left button fires, right button scopes, R reloads, Space jumps, Ctrl crouches, Shift runs, the
// wheel and 1 to 4 pick weapons, G drops, E swaps, B buys, Tab shows the scoreboard and Esc the options.
//
// While `capturesPointer` is on and the game has focus the mouse is captured; a menu turns it off, which frees the
// pointer to press the menu's buttons.
namespace first_person {

class KeyboardMouseInput : public scene::Behaviour, public InputSource {
public:
    // Degrees of turn for each pixel of mouse travel.
    float degreesPerPixel = 0.12f;
    bool capturesPointer = true;

    void contribute(PlayerInput& input) override;
    ControlType controlType() const override { return ControlType::KeyboardMouse; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
};

} // namespace first_person
