#include "platform/level/BloodParticleCollision.h"

#include "platform/scene/World.h"

namespace level {

void BloodParticleCollision::onCreate() {
    part = object().get<render::ParticleSystem>();
    if (part) part->collided.subscribe(this, &BloodParticleCollision::onParticleCollision);
}

void BloodParticleCollision::onDestroy() {
    if (part) part->collided.unsubscribe(this);
}

void BloodParticleCollision::onParticleCollision(const render::ParticleCollision& hit) {
    if (!hit.object || std::ranges::find(noSplashOn, hit.object->tag()) != noSplashOn.end()) return;
    // A drop reports one hit at a time.
    if (collisionEvents.empty()) collisionEvents.resize(1);
    collisionEvents.front() = hit;
    const render::ParticleCollision& first = collisionEvents.front();
    const core::Vec3 normal = glm::length(first.normal) > 0 ? glm::normalize(first.normal) : core::kUp;
    scene::Object* splash =
        world().instantiate(objectToInstantiate, first.point + normal * kLift, core::lookRotation(normal));
    if (!splash) return;
    const float scale = std::max(1.0f, kGrowthPerMetre * glm::distance(object().position(), first.point));
    // Scaled in this object's space and then let go with its world size, as a splash laid by the emitter.
    splash->setParent(&object(), scene::Keep::WorldPose);
    splash->setLocalScale(core::Vec3{scale});
    splash->setParent(nullptr, scene::Keep::WorldPose);
}

} // namespace level
