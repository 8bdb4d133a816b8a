#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace audio {
class Footsteps;
}

// The player's steps follow the motor: running is loud, walking soft, crouching silent, and nothing sounds in the
// air or once dead. It sits on the player's root beside `audio::Footsteps`.
namespace first_person {

class PlayerEventHub;
class PlayerMotor;

class FootstepEffects : public scene::Behaviour {
protected:
    void onStart() override;
    void onUpdate() override;

private:
    core::Handle<PlayerEventHub> hub_;
    core::Handle<PlayerMotor> motor_;
    core::Handle<audio::Footsteps> steps_;
};

} // namespace first_person
