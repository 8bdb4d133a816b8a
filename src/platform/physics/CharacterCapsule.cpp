#include "platform/physics/CharacterCapsule.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {
namespace {

// The capsule stops this far short of what it meets, so that the next sweep starts clear of it.
constexpr float kContactOffset = 0.005f;

// Enough turns to slide along a wall into a corner and out along the other wall.
constexpr int kSlides = 4;

// Enough pushes to leave a corner that something was moved into.
constexpr int kDepenetrations = 4;

// How far beside a ledge the ground test looks for the flat top that the capsule's round end rests on.
constexpr float kLedgeProbe = 0.01f;

// Shorter moves than this are none.
constexpr float kLeastMove = 1e-5f;

struct SweepHit {
    float fraction = 1;
    Vec3 normal;
    Vec3 point;
};

// What the character can stand on or bump into: solid colliders on the layers that its own layer meets.
bool blocks(const PhysicsWorld& physics, const btCollisionObject& self, const btBroadphaseProxy& proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (&object == &self || (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    const bool meets = (proxy.m_collisionFilterGroup & self.getBroadphaseHandle()->m_collisionFilterMask) != 0 &&
                       (self.getBroadphaseHandle()->m_collisionFilterGroup & proxy.m_collisionFilterMask) != 0;
    return meets && !BulletWorld::ignores(physics, self, object);
}

struct Sweep final : btCollisionWorld::ClosestConvexResultCallback {
    Sweep(const PhysicsWorld& physics, const btCollisionObject& self, Vec3 from, Vec3 to)
        : ClosestConvexResultCallback(toBullet(from), toBullet(to)), physics(physics), self(self),
          direction(toBullet(to - from)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(physics, self, *proxy); }

    // Surfaces that the capsule moves away from or along do not stop it, so that it never sticks to a touching one.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(direction) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const PhysicsWorld& physics;
    const btCollisionObject& self;
    btVector3 direction;
};

struct Penetrations final : btCollisionWorld::ContactResultCallback {
    Penetrations(const PhysicsWorld& physics, const btCollisionObject& self) : physics(physics), self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(physics, self, *proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal points from the second object to the first.
        push = fromBullet(point.m_normalWorldOnB) * (a->getCollisionObject() == &self ? depth : -depth);
        return 0;
    }

    const PhysicsWorld& physics;
    const btCollisionObject& self;
    float deepest = kContactOffset * 0.5f;
    Vec3 push;
};

} // namespace

void CharacterCapsule::setShape(const Shape& shape) {
    settings_ = shape;
    reshape();
}

std::unique_ptr<btCollisionShape> CharacterCapsule::makeShape(Vec3, bool) {
    const float radius = std::max(settings_.radius, 0.01f);
    return std::make_unique<btCapsuleShape>(radius, std::max(settings_.height - 2 * radius, 0.0f));
}

// The move goes up by the step offset, across, then down again as far as it went up and the motion's own fall, and a
// step further while the character walks on the ground, so that it keeps to steps and slopes that go down. A move
// that the step would carry onto ground too steep to stand on is made again without it.
CollisionFlags CharacterCapsule::move(Vec3 motion) {
    scene::Object& self = object();
    if (!physics_ || !standing_) {
        self.setPosition(self.position() + motion);
        return flags_ = kNoCollision;
    }
    PhysicsWorld& physics = *physics_;
    physics.syncTransforms();
    btCollisionWorld& bullet = physics.bullet_->world;
    btCollisionObject& own = *standing_;
    const auto& capsule = static_cast<const btConvexShape&>(*shape_);
    const float cosSlopeLimit = std::cos(settings_.slopeLimit * core::kPi / 180);

    const auto setAt = [&](Vec3 centre) {
        own.setWorldTransform(toBullet(centre, Quat{}));
        bullet.updateSingleAabb(&own);
    };
    const auto sweep = [&](Vec3 from, Vec3 to) -> std::optional<SweepHit> {
        if (glm::length(to - from) < kLeastMove) return std::nullopt;
        Sweep callback{physics, own, from, to};
        bullet.convexSweepTest(&capsule, toBullet(from, Quat{}), toBullet(to, Quat{}), callback);
        if (!callback.hasHit()) return std::nullopt;
        return SweepHit{callback.m_closestHitFraction, core::directionOf(fromBullet(callback.m_hitNormalWorld)),
                        fromBullet(callback.m_hitPointWorld)};
    };
    const auto advance = [](Vec3 from, Vec3 to, float fraction) {
        const float length = glm::length(to - from);
        if (length < kLeastMove) return from;
        return from + (to - from) / length * std::max(fraction * length - kContactOffset, 0.0f);
    };
    // A round end resting on a ledge meets it with a slanted normal; the ledge's own top tells whether it holds.
    const auto standsOn = [&](const SweepHit& hit, Vec3 centre) {
        if (hit.normal.y >= cosSlopeLimit) return true;
        Vec3 away = hit.point - centre;
        away.y = 0;
        const Vec3 probe = hit.point + core::directionOf(away) * kLedgeProbe;
        btCollisionWorld::ClosestRayResultCallback ray{toBullet(probe + core::kUp * 0.05f),
                                                       toBullet(probe - core::kUp * 0.05f)};
        ray.m_collisionFilterGroup = own.getBroadphaseHandle()->m_collisionFilterGroup;
        ray.m_collisionFilterMask = own.getBroadphaseHandle()->m_collisionFilterMask;
        bullet.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        return ray.hasHit() && ray.m_collisionObject != &own &&
               !(ray.m_collisionObject->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
               ray.m_hitNormalWorld.y() >= cosSlopeLimit;
    };
    const auto slide = [&](Vec3 centre, Vec3 along, bool flatten, CollisionFlags& flags) {
        Vec3 remaining = along;
        for (int turn = 0; turn < kSlides && glm::length(remaining) >= kLeastMove; ++turn) {
            const Vec3 target = centre + remaining;
            const std::optional<SweepHit> hit = sweep(centre, target);
            if (!hit) return target;
            centre = advance(centre, target, hit->fraction);
            Vec3 normal = hit->normal;
            if (normal.y < cosSlopeLimit) {
                flags = static_cast<CollisionFlags>(flags | kCollidedSides);
                // A wall turns the move aside without lifting it.
                if (flatten && std::abs(normal.y) < 0.999f) normal = core::directionOf(Vec3{normal.x, 0, normal.z});
            }
            const Vec3 rest = remaining * (1 - hit->fraction);
            remaining = rest - normal * glm::dot(rest, normal);
            // Back and forth in a corner would jitter.
            if (glm::dot(remaining, along) <= 0) break;
        }
        return centre;
    };

    struct Outcome {
        Vec3 centre;
        CollisionFlags flags = kNoCollision;
        bool onGround = false;
    };
    const bool wasGrounded = isGrounded();
    const float halfHeight = std::max(settings_.height * 0.5f, settings_.radius);
    const Vec3 horizontal{motion.x, 0, motion.z};
    const Vec3 start = self.position() + center_;
    const auto attempt = [&](Vec3 centre, float lift) {
        Outcome outcome;
        const float rise = lift + std::max(motion.y, 0.0f);
        float risen = 0;
        if (rise > 0) {
            const Vec3 top = centre + core::kUp * rise;
            const std::optional<SweepHit> hit = sweep(centre, top);
            const Vec3 reached = hit ? advance(centre, top, hit->fraction) : top;
            if (hit && motion.y > 0) outcome.flags = kCollidedAbove;
            risen = reached.y - centre.y;
            centre = reached;
        }
        centre = slide(centre, horizontal, true, outcome.flags);

        const float fall = std::min(risen, lift) + std::max(-motion.y, 0.0f);
        const float reach = fall + (wasGrounded && motion.y <= 0 ? settings_.stepOffset : 0);
        if (reach > 0) {
            const Vec3 bottom = centre - core::kUp * reach;
            const std::optional<SweepHit> hit = sweep(centre, bottom);
            if (!hit) {
                centre -= core::kUp * fall;
            } else {
                const Vec3 landed = advance(centre, bottom, hit->fraction);
                outcome.flags = static_cast<CollisionFlags>(outcome.flags | kCollidedBelow);
                // The round end could roll onto a ledge higher than a step, one frame at a time.
                const float feet = start.y - halfHeight;
                outcome.onGround =
                    hit->point.y <= feet + settings_.stepOffset + kContactOffset && standsOn(*hit, landed);
                if (outcome.onGround) {
                    centre = landed;
                } else {
                    // Too steep to stand on: the fall goes on down along it.
                    const Vec3 left = core::kUp * -(fall - (centre.y - landed.y));
                    centre = slide(landed, left.y < 0 ? left : Vec3{}, false, outcome.flags);
                }
            }
        }
        outcome.centre = centre;
        return outcome;
    };

    Vec3 centre = start;
    for (int push = 0; push < kDepenetrations; ++push) {
        setAt(centre);
        Penetrations penetrations{physics, own};
        bullet.contactTest(&own, penetrations);
        if (penetrations.push == Vec3{}) break;
        centre += penetrations.push * (1 + kContactOffset);
    }

    const bool steps = glm::length(horizontal) >= kLeastMove && settings_.stepOffset > 0;
    Outcome outcome = attempt(centre, steps ? settings_.stepOffset : 0);
    if (steps && !outcome.onGround && outcome.centre.y > centre.y + kContactOffset) outcome = attempt(centre, 0);

    self.setPosition(outcome.centre - center_);
    setAt(outcome.centre);
    poseRevision_ = self.poseRevision();
    const float delta = time().delta();
    velocity_ = delta > 0 ? (outcome.centre - start) / delta : Vec3{};
    return flags_ = outcome.flags;
}

} // namespace physics
