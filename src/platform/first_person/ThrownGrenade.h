#pragma once

#include "platform/core/Event.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

// A thrown grenade in flight: a small rigid ball that bounces off what it meets, losing some speed each time, until its
// fuse runs out; then it explodes where it lies. The explosion is the template `explosion` made at its place, or,
// without one, a plain `ExplosionDamage`.
//
// Seconds of game time; speeds m/s.
namespace first_person {

class ExplosionDamage;

class ThrownGrenade : public scene::Behaviour, public physics::CollisionListener {
public:
    float fuseSeconds = 2.5f;
    float bounciness = 0.45f; // Share of the speed into a surface that comes back out of it.
    float grip = 0.8f;        // Share of the speed along a surface that a bounce keeps.

    core::Handle<scene::Object> thrower;
    scene::Template explosion;

    core::Event<scene::Object&> exploded; // With the explosion's object.

    int bounces() const { return bounces_; }
    float fuseLeft() const { return fuseLeft_; }

    // A grenade thrown from the point with that velocity, on the thrown-weapon layer.
    static ThrownGrenade& launch(scene::World& world, core::Vec3 from, core::Vec3 velocity,
                                 scene::Object* thrower = nullptr);

    void onCollisionEnter(const physics::Collision& collision) override;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void explode();

    float fuseLeft_ = 0;
    int bounces_ = 0;
    bool done_ = false;
};

} // namespace first_person
