#pragma once

#include "platform/first_person/CollisionLayers.h"
#include "platform/scene/Behaviour.h"

namespace physics {
class Collider;
}

// A blast at its object's position: everything within `Radius` is pushed away and hurt, the most at the centre and
// nothing at the rim. Walls shield what stands behind them. Each character or thing is reached once, through its
// collider nearest the blast, however many colliders it has. It goes off when it starts (or at `Explode`), shows a
// short flash, and removes its object a moment later.
//
// The game's explosion derives from it and builds its own damage record in `TryDamage`; this one sends the named
// message `DamageMessageName` with an `ExplosionHit` up from the collider. Damage is on the scale where 1.0 is full
// health; distances are metres; the push is in newtons at the centre.
namespace first_person {

struct ExplosionHit {
    float damage = 0;
    core::Handle<scene::Object> source;         // What exploded.
    core::Handle<scene::Object> originalSource; // Who to credit: the thrower.
    float armorPenetrationPercent = 100;
    core::Vec3 centre;
};

class ExplosionDamage : public scene::Behaviour {
public:
    float Radius = 6;
    float Damage = 1.2f;
    float Force = 900;
    float UpwardsModifier = 1;
    float armorPenetrationPerc = 100;
    std::string DamageMessageName = "Damage";
    scene::LayerMask layers =
        ~scene::layerMask(CollisionLayers::IgnoreRaycast, CollisionLayers::Trigger, CollisionLayers::Pickup);
    core::Handle<scene::Object> Source;
    core::Handle<scene::Object> OriginalSource;
    bool explodeOnStart = true;
    bool showsFlash = true;

    // 1 at the centre, falling evenly to 0 at the radius.
    float distanceFactor(float distance) const;

    // Goes off once.
    void Explode();
    bool hasExploded() const { return exploded_; }

protected:
    void onStart() override;
    void onLateUpdate() override;

    virtual void TryDamage(physics::Collider& target, float factor);

private:
    void flash();

    bool exploded_ = false;
    float flashAge_ = -1;
    core::Handle<scene::Object> flash_;
};

} // namespace first_person
