#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

namespace physics {
class RigidBody;
}

// A piece of broken ground that bobs on water: below the water line plus its float height it is pushed up, more the
// deeper it lies, with its upward speed damped, at a point offset from its centre so that it tilts. A trigger named
// with "OutlineCollider" lets it go, to sink; one named with "BottomDestroyer" removes it. Metres and seconds.
namespace level {

class FloatingObjectOnWater : public scene::Behaviour, public physics::TriggerListener {
public:
    float waterLevel = -1;
    float floatHeight = 1;
    float bounceDamp = 0.05f;
    core::Vec3 bouncyCenterOffset{0};
    float forceFactor = 0;
    core::Vec3 actionPoint{0};
    core::Vec3 upLift{0};
    bool floatingOnRiverActive = true;

    void onTriggerEnter(physics::Collider& other) override;

protected:
    // Each physics step, since a force lasts one step: pushed once a frame, the piece would float higher the faster
    // the frames come.
    void onPhysicsStep() override;

private:
    core::Handle<physics::RigidBody> rigidBodyInst_;
};

} // namespace level
