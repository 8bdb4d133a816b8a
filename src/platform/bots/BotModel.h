#pragma once

#include "platform/animation/Animator.h"
#include "platform/physics/Ragdoll.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace bots {

// What the body shows this frame.
struct BotPose {
    float speed = 0;    // m/s over the ground.
    float strafe = 0;   // -1 left .. 1 right: the share of the motion across the bot's facing.
    float aimPitch = 0; // Degrees, up positive.
    bool crouch = false;
};

// A bot's model manager, on its "Model" object: it steers the animator's parameters ("Speed", "Strafe", "AimPitch",
// "Crouch", the triggers "Fire" and "Reload", and "Dead"), bends the aiming bone to the aim's pitch after the clips
// have posed the body, and turns the body into a ragdoll on death. A game with bodies of its own derives from it:
// the brain and the health speak only to these four operations.
class BotModel : public scene::Behaviour {
public:
    core::Handle<animation::Animator> animator;
    core::Handle<scene::Object> aimBone;       // Turned up and down with the aim; the arms and gun hang from it.
    std::vector<physics::RagdollBone> ragdoll; // Limbs below this object.
    int ragdollLayer = 0;

    virtual void show(const BotPose& pose);
    virtual void fire();
    virtual void reload();

    // Ends the animation and lets physics carry the limbs, pushed along the direction of the killing shot.
    virtual void becomeRagdoll(core::Vec3 push);

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    BotPose shown_;
    bool ragdolled_ = false;
};

} // namespace bots
