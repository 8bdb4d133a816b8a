#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace physics {

// A world with physics, and quick ways to put things in it.
class PhysicsTest : public support::WorldTest {
protected:
    scene::Object& box(std::string_view name, Vec3 position, Vec3 size, int layer = 0) {
        return world.build(name, [&](scene::Object& object) {
            object.setPosition(position);
            object.setLayer(layer);
            object.add<BoxCollider>(size);
        });
    }

    scene::Object& ground() { return box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    PhysicsWorld& physics = world.addSystem<PhysicsWorld>(world);
};

} // namespace physics
