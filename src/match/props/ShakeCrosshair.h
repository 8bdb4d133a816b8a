#pragma once

#include "platform/scene/Behaviour.h"

// Sits on the in-match crosshair for the weapons' shot events. The crosshair holds still on purpose: a shot's kick
// shows in the weapon's recoil and the camera, and a crosshair that jumped would hide where the next shot lands.
namespace match {

class ShakeCrosshair : public scene::Behaviour {
public:
    void shakeTheCrosshair() {}
};

} // namespace match
