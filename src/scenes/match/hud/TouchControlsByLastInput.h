#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

// Shows the fight's touch controls (`touchControls`: the look pad, the move stick and the round buttons) to a player
// who plays by touch, and hides them from one who plays by keys and mouse, so that a desktop's view is clear. Whatever
// the player's hands did last decides: a key, a mouse button, the wheel or the captured mouse's travel hides them, and
// the first finger that lands brings them back (that finger only brings them; the next one presses). The free mouse's
// pointer is the mouse, not a finger. The choice holds for the whole run, from one match to the next; every run starts
// with the controls shown, as a phone needs them.
namespace scenes::match::hud {

class TouchControlsByLastInput : public scene::Behaviour {
public:
    core::Handle<scene::Object> touchControls;

    // Whether the last input of this run came from keys or the mouse.
    static bool playingByKeys();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void show();
};

} // namespace scenes::match::hud
