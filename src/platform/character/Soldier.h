#pragma once

#include "platform/animation/Animatable.h"
#include "platform/character/Skeleton.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <array>

namespace animation {
class Animator;
}

namespace character {

// The living soldier's body, on the object that carries its animator and its skinned mesh. The animator poses the
// body from the state machine; after it, this behaviour
//   - sets the aim layer's weight from the "Pitch" parameter, so that the upper body leans into the aim while the
//     legs walk (the layer holds the pose at full pitch up and down, and blends in by how far the soldier looks);
//   - bends both arms so that the hands hold the gun: the right hand on its grip, the left on its support mount, or
//     on its way to the magazine and the vest while a reload says so;
//   - keeps the blob shadow under the hips.
//
// Clips steer the hands through three animated properties of this object: "rightGrip" and "leftGrip" (0 lets the
// hand go, 1 holds the gun) and "leftReach" (0 the support grip, 1 the magazine, 2 the pouches on the vest).
//
// A death plays a short fall on the body's own animator, drops the gun and then hands the body to physics as a
// ragdoll, pushed by the hit. Distances are in metres, pushes are changes of velocity in m/s.
class Soldier : public scene::Behaviour, public animation::Animatable {
public:
    // Set before the object starts.
    const Skeleton* skeleton = nullptr;
    int ragdollLayer = 0;

    // The gun becomes a child of the weapon hold, placed so that its grip point lies on the hold. The points are in
    // the gun's own space: where the right hand grips, where the left supports it and where the magazine sits.
    void hold(scene::Object& weapon, core::Vec3 grip, core::Vec3 support, core::Vec3 magazine);
    scene::Object* weapon() const { return weapon_.get(); }

    // Lets the gun fall with physics; nothing for a soldier without one.
    void dropWeapon();

    // Plays the death state (one of "DeathForward", "DeathBackward", "DeathKnees" of the death layer) over the
    // rest, drops the gun, and after the state's fall the body becomes a ragdoll pushed by `push`.
    void die(std::string_view deathState, core::Vec3 push);
    void becomeRagdoll(core::Vec3 push);
    bool isDead() const { return dead_; }
    bool isRagdoll() const { return ragdoll_; }

    // Null for a name that is not a bone of the skeleton.
    scene::Object* bone(std::string_view name) const;

    static constexpr std::string_view kAimLayer = "Aim";
    static constexpr std::string_view kActionLayer = "Action";
    static constexpr std::string_view kDeathLayer = "Death";

    bool readAnimated(std::string_view property, std::span<float> value) const override;
    void writeAnimated(std::string_view property, std::span<const float> value) override;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    struct Arm {
        core::Handle<scene::Object> upper;
        core::Handle<scene::Object> lower;
        core::Handle<scene::Object> hand;
        float upperLength = 0;
        float lowerLength = 0;
        core::Vec3 upperRest; // Rest directions, in model space and so in each bone's own space.
        core::Vec3 lowerRest;
        core::Vec3 handRest;
        core::Vec3 gripOffset; // The grip mount in the hand's space.
    };

    Arm armOf(std::string_view side) const;
    void reachWith(const Arm& arm, core::Vec3 grip, core::Quat handRotation, core::Vec3 bend, float weight);
    void holdWithHands();
    int layerNamed(std::string_view name) const;

    animation::Animator* animator_ = nullptr;
    core::Handle<scene::Object> weaponHold_;
    core::Handle<scene::Object> chest_;
    core::Handle<scene::Object> hips_;
    core::Handle<scene::Object> shadow_;
    core::Handle<scene::Object> weapon_;
    Arm right_;
    Arm left_;
    core::Vec3 support_{-0.008f, 0.06f, 0.3f}; // Near a rifle's handguard, until a gun says where.
    core::Vec3 magazine_{0, -0.07f, 0.15f};
    std::array<float, 3> hands_{1, 1, 0}; // rightGrip, leftGrip, leftReach.
    int aimLayer_ = -1;
    bool dead_ = false;
    bool ragdoll_ = false;
};

} // namespace character
