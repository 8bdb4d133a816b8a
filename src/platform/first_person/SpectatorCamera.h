#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// The camera of a player who is out of the round and watches: it flies free, without a body, turned by the same look
// input as the player (the look pad, the mouse) and moved by the same move input, along where it looks. It keeps a
// small sphere of room about itself: it slides along walls, the ground and bodies, living or dead, instead of flying
// into them, and passes only what shots pass too (triggers, railings, the player's own parts). It needs a render
// camera on its object, tagged as the main one, so that it draws while the player's own eyes are off.
//
// Angles are degrees (a larger pitch looks down, within `pitchLimit` of level), speeds metres a second.
namespace first_person {

class SpectatorCamera : public scene::Behaviour {
public:
    float flySpeed = 6;
    float pitchLimit = 85;
    float room = 0.25f; // Metres kept clear about the eye.

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void flyBy(core::Vec3 step);

    float pitch_ = 0;
    float yaw_ = 0;
};

} // namespace first_person
