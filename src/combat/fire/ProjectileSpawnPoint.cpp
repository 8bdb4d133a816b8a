/*
 * Each late update casts a line from the start object past the spawn point, pulls the point back
 * from a solid blocker, and otherwise eases it towards `originalPosition`. A change to a knife
 * parks it at its parent's origin and suspends this.
 */
#include "combat/fire/ProjectileSpawnPoint.h"

#include "platform/first_person/CollisionLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "state/PlayerSaveData.h"

namespace combat {

void ProjectileSpawnPoint::onStart() {
    state::PlayerSaveData.PlayerCurrentWeaponChanged.subscribe(this, &ProjectileSpawnPoint::currentWeaponHasChanged);
}

void ProjectileSpawnPoint::onDestroy() { state::PlayerSaveData.PlayerCurrentWeaponChanged.unsubscribe(this); }

void ProjectileSpawnPoint::currentWeaponHasChanged(const std::string& newWeapon) {
    if (newWeapon == currWeaponName) return;
    currWeaponName = newWeapon;
    isKnifeCurrentWeapon = newWeapon.find("Knife") != std::string::npos;
    object().setLocalPosition(isKnifeCurrentWeapon ? core::Vec3{} : originalPosition);
}

void ProjectileSpawnPoint::UpdateRetraction(bool firstIteration) {
    if (RetractionDistance <= 0 || isKnifeCurrentWeapon) return;
    const scene::Object& start = rayCastStartPosObj ? *rayCastStartPosObj : *object().parent();
    const core::Vec3 offset{RetractionOffset, 0};
    const core::Vec3 a = object().pointToWorld(offset);
    const core::Vec3 b = start.pointToWorld(offset);
    const core::Vec3 forward = start.forward();
    auto& physics = world().system<physics::PhysicsWorld>();
    const auto hit =
        physics.linecast(b, a + forward * RetractionDistance, {first_person::CollisionLayers::ExternalBlockers});
    if (hit && !hit->collider->isTrigger()) {
        const core::Vec3 along = hit->point - b;
        // A hit at the start itself leaves no direction, and normalizing a zero vector would give
        // NaN.
        const core::Vec3 direction = glm::length(along) < 1e-5f ? core::Vec3{} : glm::normalize(along);
        object().setPosition(hit->point - direction * (RetractionDistance * 0.99f));
        // Retraction may only shorten the reach: the point never goes further forward than its
        // original z.
        const float z = std::min(object().localPosition().z, originalPosition.z);
        object().setLocalPosition({0, 0, z});
        return;
    }
    if (!firstIteration) return;
    const core::Vec3 local = object().localPosition();
    if (glm::dot(local - originalPosition, local - originalPosition) < 1e-10f) return;
    // At time scale 1 the default speed gives t = 0.25 and s = 0.1875 - 0.03125 = 0.15625, so
    // about 16% of the gap closes per frame.
    const float t = std::clamp(RetractionRelaxSpeed * time().scale(), 0.0f, 1.0f);
    const float s = 3 * t * t - 2 * t * t * t;
    object().setLocalPosition({0, 0, local.z * (1 - s) + originalPosition.z * s});
    // Checks the eased position against blockers again at once; `false` ends the recursion after
    // this pass.
    UpdateRetraction(false);
}

} // namespace combat
