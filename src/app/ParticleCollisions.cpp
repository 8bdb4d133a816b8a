/*
 * Lets the renderer ask the physics world what a particle hits on its way, by installing a
 * callback that runs a line cast.
 */
#include "app/ParticleCollisions.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Graphics.h"

namespace app {

void connectParticleCollisions(scene::World& world) {
    physics::PhysicsWorld& physics = world.system<physics::PhysicsWorld>();
    world.system<render::Graphics>().setParticleCollider(
        [&physics](core::Vec3 from, core::Vec3 to, scene::LayerMask layers) -> std::optional<render::ParticleHit> {
            // Only the exact all-layers mask is replaced by the default; a narrower one is cast
            // with just the layers it names.
            const physics::CastFilter filter{.layers =
                                                 layers == scene::kAllLayers ? physics::kDefaultCastLayers : layers};
            const std::optional<physics::Hit> hit = physics.linecast(from, to, filter);
            if (!hit) return std::nullopt;
            return render::ParticleHit{hit->point, hit->normal, &hit->object()};
        });
}

} // namespace app
