#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <string>

// The player's fall: when the hub's `Dead` starts, a soldier of the player's side is put where the player stood and
// handed to physics as a ragdoll, pushed by the zone of the killing hit (the `bloodZone` of the `HealthZonesList` on
// the player's root, "" without one: a head hit throws the body hardest, a leg the least), starting from the pose of
// the player's own animated body at that moment, and the first-person camera follows its head, from above and behind
// it and looking down at it so that the player sees the fall, until `Dead` stops at the respawn. Each death leaves its
// own body, which is cleared after `CorpseSeconds`.
//
// The push goes along the direction from the world's origin to the player, as a change of the body's velocity in
// m/s (an impulse on a body of `BodyMass` kg).
namespace scenes::match::player {

class zr_RagdollHandler : public scene::Behaviour {
public:
    std::string side = "Team1"; // Empty: the side the player chose.
    std::string HeadBone = "Head";
    float BodyMass = 70;
    float CorpseSeconds = 20;
    // Where the death camera floats from the head, in metres: up, and back against the way the player looked.
    float deathViewHeight = 1.4f;
    float deathViewBack = 1.6f;
    bool isRagdollCreated = false;
    // The player's living body (a soldier that no first-person camera draws): the fallen body takes its pose, and it
    // is hidden while the fallen one lies. Without it the fall starts from a standing pose.
    core::Handle<scene::Object> playerModelObject;

    scene::Object* ragdoll() const { return ragdoll_.get(); }

    // The push of a death by the zone of its hit, as the impulse on the whole body (N s) along the death direction.
    static float impulseOf(std::string_view zone);

protected:
    void onUpdate() override;
    void onLateUpdate() override;
    // A respawn places the view before `Dead` has stopped; the death camera lets go at once so as to keep it.
    void answer(scene::Message& message) override {
        message.on("Reset", [this] { leaveBody(); });
    }

private:
    void CreateRigidbodiesPose();
    void leaveBody();

    core::Handle<scene::Object> ragdoll_;
    core::Handle<scene::Object> head_;
    core::Handle<scene::Object> deathView_;
    core::Vec3 back_{};
};

} // namespace scenes::match::player
