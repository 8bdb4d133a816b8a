/*
 * Each frame copies the player's state into `audio::Footsteps`, using the components looked up
 * once at start.
 */
#include "platform/first_person/FootstepEffects.h"

#include "platform/audio/Footsteps.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/scene/Object.h"

namespace first_person {

void FootstepEffects::onStart() {
    hub_ = object().get<PlayerEventHub>();
    motor_ = object().get<PlayerMotor>();
    steps_ = object().get<audio::Footsteps>();
}

void FootstepEffects::onUpdate() {
    audio::Footsteps* steps = steps_.get();
    if (!steps) return;
    const PlayerMotor* motor = motor_.get();
    const PlayerEventHub* hub = hub_.get();
    const bool dead = hub && hub->Dead.isActive();
    // A missing motor counts as airborne, a missing hub as alive and not running.
    steps->grounded = motor && motor->isGrounded() && !dead;
    // Crouching wins even while `Run` is active.
    if (motor && motor->isCrouched()) {
        steps->gait = audio::Gait::Crouch;
    } else {
        steps->gait = hub && hub->Run.isActive() ? audio::Gait::Run : audio::Gait::Walk;
    }
}

} // namespace first_person
