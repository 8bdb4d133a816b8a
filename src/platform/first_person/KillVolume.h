#pragma once

#include "platform/core/Event.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

// A trigger that kills what enters it, such as the space below a map. Debris and pick-ups fall through it untouched.
// This one sends the named message "Die" up from the collider; the game's derives and builds its own damage record in
// `Kill`.
namespace first_person {

class KillVolume : public scene::Behaviour, public physics::TriggerListener {
public:
    core::Event<physics::Collider&> killed;

    void onTriggerEnter(physics::Collider& other) override;

protected:
    virtual void Kill(physics::Collider& other);
};

} // namespace first_person
