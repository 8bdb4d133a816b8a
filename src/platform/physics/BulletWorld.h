#pragma once

#include "platform/core/Math.h"

#include <btBulletDynamicsCommon.h>

// Only the sources of this folder include this header, since it brings the physics library's own types.
namespace physics {

class PhysicsWorld;

inline btVector3 toBullet(core::Vec3 v) { return {v.x, v.y, v.z}; }
inline core::Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBullet(core::Quat q) { return {q.x, q.y, q.z, q.w}; }
inline core::Quat fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBullet(core::Vec3 position, core::Quat rotation) {
    return btTransform{toBullet(rotation), toBullet(position)};
}

// Points of a contact this far apart still count as touching: the library keeps contacts a little before they close.
inline constexpr float kTouchDistance = 0.01f;

// A trigger reports what enters it and pushes nothing.
inline bool isTrigger(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// What a library object stands for, in its user index; its user pointer is the collider or the body.
enum class Owner { Collider = 1, Body = 2 };

// The library's world and what it is made of, in the order in which they must be built.
struct BulletWorld {
    // Keeps pairs apart that the layers, ignored pairs or their kinds keep apart.
    struct PairFilter final : btOverlapFilterCallback {
        explicit PairFilter(const PhysicsWorld& physics) : physics(physics) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        const PhysicsWorld& physics;
    };

    explicit BulletWorld(const PhysicsWorld& physics);

    // Whether the two never meet, whatever their layers say.
    static bool ignores(const PhysicsWorld& physics, const btCollisionObject& a, const btCollisionObject& b);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
};

} // namespace physics
