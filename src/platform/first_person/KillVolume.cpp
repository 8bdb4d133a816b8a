#include "platform/first_person/KillVolume.h"

#include "platform/first_person/CollisionLayers.h"
#include "platform/physics/Collider.h"

namespace first_person {

void KillVolume::onTriggerEnter(physics::Collider& other) {
    // Only the volume's own side of the report kills.
    if (&other.object() == &object()) return;
    const int layer = other.object().layer();
    if (layer == CollisionLayers::Debris || layer == CollisionLayers::Pickup) return;
    Kill(other);
    killed.raise(other);
}

void KillVolume::Kill(physics::Collider& other) { other.object().sendUpwards({"Die"}); }

} // namespace first_person
