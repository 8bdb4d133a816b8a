#pragma once

#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Hit.h"
#include "platform/scene/System.h"
#include "platform/scene/World.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class btCollisionObject;

namespace physics {

using core::Vec3;

class Collider;
class CharacterCapsule;
class Joint;
class RigidBody;
struct BulletWorld;

// Casts do not see this layer unless their mask asks for it by name.
inline constexpr int kIgnoreCastsLayer = 2;
inline constexpr LayerMask kDefaultCastLayers = ~scene::layerMask(kIgnoreCastsLayer);

// A cast without a limit still ends this far away, beyond any map.
inline constexpr float kUnlimited = 10000;

enum class Triggers { Ignore, Hit };

// What a cast or overlap test may meet.
struct CastFilter {
    LayerMask layers = kDefaultCastLayers;
    Triggers triggers = Triggers::Ignore;
};

// The physics of one world, as one of its systems: it holds the colliders, bodies and joints that run, steps them on
// the fixed physics step after the behaviours' own step hooks, reports triggers and collisions, and answers casts.
//
//     auto& physics = world.system<physics::PhysicsWorld>();
//     const CastFilter notMe{.layers = kDefaultCastLayers & ~scene::layerMask(kLocalPlayerLayer)};
//     if (auto hit = physics.raycast(eye, forward, 100, notMe)) hit->object().sendUpwards(...);
//
// Casts see the world as it stands at the call, also objects that code moved since the last step. Distances are in
// metres and directions need not be unit length.
class PhysicsWorld final : public scene::System {
public:
    explicit PhysicsWorld(scene::World& world);
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    bool layersCollide(int a, int b) const { return matrix_.collide(a, b); }
    void setLayersCollide(int a, int b, bool collide);

    // Two colliders that pass through each other, such as a character and its own hit zones. It lasts while both
    // live, and casts are not affected.
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);

    // The nearest hit along the ray, within the distance.
    std::optional<Hit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited, CastFilter filter = {});
    std::optional<Hit> linecast(Vec3 from, Vec3 to, CastFilter filter = {});

    // A ball swept along the ray. What it overlaps at its start is not met.
    std::optional<Hit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kUnlimited,
                                  CastFilter filter = {});

    // Every collider that the swept ball meets, the nearest first, each once.
    std::vector<Hit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = kUnlimited,
                                   CastFilter filter = {});

    // The colliders that touch or lie within the ball, in no set order.
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, CastFilter filter = {});
    bool checkSphere(Vec3 centre, float radius, CastFilter filter = {});

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

    void physicsStep() override;
    void beforeUpdates() override;

private:
    friend class Collider;
    friend class CharacterCapsule;
    friend class Joint;
    friend class RigidBody;
    friend struct BulletWorld;

    // Both sides of a pair, the lower serial first.
    struct Pair {
        core::Handle<Collider> a;
        core::Handle<Collider> b;
        Vec3 point;
        Vec3 normal; // From b toward a.
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    using Pairs = std::map<PairKey, Pair>;

    void add(Collider& collider);
    void remove(Collider& collider);
    void rebuild(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void rebuild(RigidBody& body);
    RigidBody* runningBodyOf(const scene::Object& object) const;
    bool isPart(const Collider& collider) const;
    void hold(Joint& joint);
    void add(Joint& joint);
    void remove(Joint& joint);

    void place(Collider& collider);
    void stand(Collider& collider);
    void unstand(Collider& collider);
    void assemble(RigidBody& body);
    void disassemble(RigidBody& body);
    void holdJoints();
    void release(Joint& joint);
    void releaseJointsOf(const RigidBody& body);

    // Brings the physics world up to date with transforms that code has changed.
    void syncTransforms();
    void readPoses();
    void report();
    void leavePairs(const Collider& collider);
    bool isIgnored(const btCollisionObject& a, const btCollisionObject& b) const;
    bool isIgnored(const Collider& a, const Collider& b) const;
    Collider* colliderOf(const btCollisionObject& object, int part) const;

    scene::World& world_;
    std::unique_ptr<BulletWorld> bullet_;
    CollisionMatrix matrix_;
    Vec3 gravity_{0, -9.81f, 0};
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<Joint*> joints_;
    std::set<PairKey> ignored_;
    Pairs triggerPairs_;
    Pairs touchPairs_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace physics
