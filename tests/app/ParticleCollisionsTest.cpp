/*
 * Fires particles between two box colliders and checks that `connectParticleCollisions` makes them
 * bounce and report hits only where layers allow. Each case builds its own walls and emitter in
 * the shared world, runs the frames, inspects the collected hits and then removes its objects.
 */
#include "app/ParticleCollisions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "support/WorldTest.h"

namespace app {
namespace {

class ParticleCollisions : public support::WorldTest {
protected:
    // Members are initialised before this body runs, so the graphics and physics systems are
    // already in the world when they get connected.
    ParticleCollisions() { connectParticleCollisions(world); }

    // A wall 1 m thick across the particles' path, centred at that z.
    scene::Object& wall(float z, int layer) {
        return world.build("Wall", [&](scene::Object& object) {
            object.setPosition({0, 0, z});
            object.setLayer(layer);
            object.add<physics::BoxCollider>(core::Vec3{4, 4, 1});
        });
    }

    render::Graphics& graphics = world.addSystem<render::Graphics>();
    physics::PhysicsWorld& physics = world.addSystem<physics::PhysicsWorld>(world);
};

TEST_F(ParticleCollisions, ParticlesBounceBetweenPhysicsBoxesOnTheirLayersAndReportEachHit) {
    constexpr int kWallLayer = 8;
    struct Case {
        const char* what;
        scene::LayerMask collidesWith;
        int wallLayer;
        bool hits;
    };
    // The last case has a mask that accepts every layer and still expects no hit, so the mask
    // alone doesn't decide.
    for (const Case& test :
         {Case{"every layer", scene::kAllLayers, kWallLayer, true},
          Case{"the walls' layer", scene::layerMask(kWallLayer), kWallLayer, true},
          Case{"other layers", ~scene::layerMask(kWallLayer), kWallLayer, false},
          Case{"every layer, against walls that casts ignore", scene::kAllLayers, physics::kIgnoreCastsLayer, false}}) {
        SCOPED_TRACE(test.what);
        // Faces at z = 4 ahead of the emitter and z = 2 behind it.
        scene::Object& ahead = wall(4.5f, test.wallLayer);
        scene::Object& behind = wall(1.5f, test.wallLayer);
        scene::Object& emitter = world.create("Emitter");
        emitter.setPosition({0, 0, 3});
        auto& particles = emitter.addConfigured<render::ParticleSystem>([&](render::ParticleSystem& system) {
            // With no spread and full bounce the path is a straight line at 2 m/s. From z = 3 a
            // particle reaches z = 4 after 0.5 s and z = 2 after 1.5 s, within its 2 s lifetime.
            system.rate = 30;
            system.speed = 2;
            system.spread = 0;
            system.lifetime = 2;
            system.bounce = 1;
            system.collides = true;
            system.collidesWith = test.collidesWith;
        });
        std::vector<render::ParticleCollision> hits;
        // The callback holds a reference to `hits`, which lives for one case, so the emitter has
        // to be destroyed before the case ends.
        particles.collided.subscribe(&emitter, [&](const render::ParticleCollision& hit) { hits.push_back(hit); });
        runFrames(100);

        if (test.hits) {
            ASSERT_FALSE(hits.empty());
            const render::ParticleCollision& first = hits.front();
            EXPECT_NEAR(first.point.z, 4, 1e-3f);
            EXPECT_EQ(first.normal, (core::Vec3{0, 0, -1}));
            EXPECT_EQ(first.object.get(), &ahead);
            // The reported velocity is the one on arrival: still +2, towards the wall, although
            // the normal already points back at -1.
            EXPECT_NEAR(first.velocity.z, 2, 1e-3f);
            // Bounced back at full speed, they cross to the wall behind.
            const auto back = std::ranges::find(hits, &behind, [](const auto& hit) { return hit.object.get(); });
            ASSERT_NE(back, hits.end());
            EXPECT_NEAR(back->point.z, 2, 1e-3f);
            EXPECT_EQ(back->normal, (core::Vec3{0, 0, 1}));
            EXPECT_NEAR(back->velocity.z, -2, 1e-3f);
        } else {
            EXPECT_TRUE(hits.empty());
        }
        // Walls left standing would block or catch the particles of the next case, so they go at
        // once.
        for (scene::Object* object : {&ahead, &behind, &emitter})
            object->destroyNow();
    }
}

} // namespace
} // namespace app
