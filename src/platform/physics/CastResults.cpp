/*
 * Collects what the library's ray, sweep and overlap queries report. Each query first filters
 * candidates by layer and trigger, then takes its hits one by one, and the fraction a ray or sweep
 * returns tells the library how far it still needs to look.
 */
#include "platform/physics/CastResults.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace physics {
namespace {

// The layers and triggers that the filter lets through.
bool passes(const btBroadphaseProxy& proxy, const CastFilter& filter) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // One shared layer bit is enough to pass.
    if ((static_cast<LayerMask>(proxy.m_collisionFilterGroup) & filter.layers) == 0) return false;
    return filter.triggers == Triggers::Hit || !isTrigger(object);
}

// The library marks a child of a compound shape with part -1 and puts the child's index in the
// triangle field. Triangles of a mesh and plain shapes count as part 0.
int partOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info && info->m_shapePart == -1 ? info->m_triangleIndex : 0;
}

} // namespace

NearestRay::NearestRay(CastFilter filter) : filter(filter) {
    // The default test against boxes, spheres and capsules misses rays that start within a couple of centimetres
    // of the surface, as a shot from a gun held against a wall does.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool NearestRay::needsCollision(btBroadphaseProxy* proxy) const { return passes(*proxy, filter); }

btScalar NearestRay::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // Shortens the ray to this hit, so a later result can only replace it with one no farther
    // away.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    fraction = result.m_hitFraction;
    part = partOf(result.m_localShapeInfo);
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
}

bool SweepAll::needsCollision(btBroadphaseProxy* proxy) const { return passes(*proxy, filter); }

btScalar SweepAll::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    // Skips what the sweep already touches at its start, leaving its reach as it was.
    if (result.m_hitFraction <= 0) return onlyNearest ? m_closestHitFraction : 1;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back({result.m_hitCollisionObject, partOf(result.m_localShapeInfo), result.m_hitFraction,
                    result.m_hitPointLocal, normal});
    // Returning 1 keeps the full length open, so hits farther on are reported too. With
    // onlyNearest the sweep shortens instead; earlier, farther hits stay in the list and the
    // nearest comes last.
    if (!onlyNearest) return 1;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
}

bool Overlaps::needsCollision(btBroadphaseProxy* proxy) const {
    // Once something is found, firstOnly turns away the remaining candidates.
    return !(firstOnly && !found.empty()) && passes(*proxy, filter);
}

btScalar Overlaps::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                   const btCollisionObjectWrapper* b, int, int indexB) {
    if (point.getDistance() > kTouchDistance) return 0;
    // The probe may come as either side of the pair, so the other side is the one to record. An
    // object that touches at several points is added once for each.
    const bool probeIsA = a->getCollisionObject() == &probe;
    found.emplace_back(probeIsA ? b->getCollisionObject() : a->getCollisionObject(), probeIsA ? indexB : indexA);
    return 0;
}

} // namespace physics
