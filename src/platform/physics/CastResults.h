#pragma once

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

#include <utility>
#include <vector>

// What the casts of PhysicsWorld keep of the physics library's answers: the nearest hit of a ray, the hits of a swept
// ball, and what a probe shape overlaps, each passing over the layers and triggers that the cast's filter leaves out.
// Normals are in world space; a part is the index of a compound shape's child that was met, 0 for a shape of one part.
// Only the sources of this folder include this header, since it brings the library's own types.
namespace physics {

struct NearestRay final : btCollisionWorld::RayResultCallback {
    explicit NearestRay(CastFilter filter);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    CastFilter filter;
    float fraction = 1;
    int part = 0;
    btVector3 normal;
};

// Keeps the nearest hit of each collider that the swept ball meets after leaving its start, or only the nearest hit
// of all.
struct SweepAll final : btCollisionWorld::ConvexResultCallback {
    SweepAll(CastFilter filter, bool onlyNearest) : filter(filter), onlyNearest(onlyNearest) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    struct Found {
        const btCollisionObject* object;
        int part;
        float fraction;
        btVector3 point;
        btVector3 normal;
    };

    CastFilter filter;
    bool onlyNearest;
    std::vector<Found> hits;
};

// What touches the probe, each with the part that it touches with; with `firstOnly`, the first found is enough.
struct Overlaps final : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& probe, CastFilter filter, bool firstOnly)
        : probe(probe), filter(filter), firstOnly(firstOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override;

    const btCollisionObject& probe;
    CastFilter filter;
    bool firstOnly;
    std::vector<std::pair<const btCollisionObject*, int>> found;
};

} // namespace physics
