/*
 * Runs the simulation on the Bullet library and keeps it matched to the scene. Colliders, bodies
 * and joints enter through add() and leave through remove(); solid colliders on a running body are
 * merged into its compound shape, while the others stand as objects of their own. A physicsStep()
 * takes over what code moved, steps the library, stores the new poses and tells listeners which
 * pairs began, go on or ended. beforeUpdates() then writes blended poses to the scene objects.
 * Pose revisions tell these writes from moves made by other code, and casts call syncTransforms()
 * first, so they see the latest poses.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/CastResults.h"
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerListener.h"

#include <algorithm>

namespace physics {
namespace {

// Below these speeds (m/s and radians per second) for this long, a body falls asleep.
constexpr float kSleepSpeed = 0.15f;
constexpr float kSleepAngularSpeed = 0.2f;
constexpr float kSecondsBeforeSleep = 1;

// Dry wood on wood: enough to stop a dropped weapon from sliding away, little enough for a ragdoll to settle.
constexpr float kFriction = 0.6f;
constexpr float kRollingFriction = 0.002f;

// A pose that moved less than this was not moved by code.
constexpr float kSamePositionSquared = 1e-10f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// allows about 0.0009 radians, or 0.05 degrees.
constexpr float kSameRotationDot = 1 - 1e-7f;

// One bit for each layer, so layer 3 gives 8. The pair filter tests this bit against the other
// side's mask.
constexpr int groupOf(int layer) { return static_cast<int>(LayerMask{1} << layer); }

float toRadians(float degrees) { return degrees * core::kPi / 180; }

// Shapes are built with positive sizes even on a mirrored object: a scale of (-2, 1, 1) builds as
// (2, 1, 1).
Vec3 absolute(Vec3 v) { return glm::abs(v); }

// The position limit is a squared length, so it stands for 0.01 mm. The absolute value of the dot
// product is taken because a quaternion and its negative are the same rotation.
bool samePose(Vec3 positionA, Quat rotationA, Vec3 positionB, Quat rotationB) {
    const Vec3 offset = positionA - positionB;
    return glm::dot(offset, offset) < kSamePositionSquared &&
           std::abs(glm::dot(rotationA, rotationB)) > kSameRotationDot;
}

// Counts the ancestors: 0 for an object without a parent, 2 for a grandchild of one.
// beforeUpdates() sorts by it.
int depthOf(const scene::Object& object) {
    int depth = 0;
    for (const scene::Object* above = object.parent(); above; above = above->parent())
        ++depth;
    return depth;
}

// Tells the running listeners on the object, settling who they are before the first hears: a listener may change
// the object's behaviours.
template <class Listener, class Call>
void tell(const scene::Object& object, Call call) {
    std::vector<core::Handle<scene::Behaviour>> listeners;
    for (const auto& behaviour : object.behaviours()) {
        if (dynamic_cast<Listener*>(behaviour.get())) listeners.emplace_back(behaviour.get());
    }
    for (const core::Handle<scene::Behaviour>& behaviour : listeners) {
        // Tested again right before the call, since a listener that was told earlier may have
        // removed this one or switched it off.
        if (behaviour && behaviour->isActiveAndEnabled()) call(dynamic_cast<Listener&>(*behaviour));
    }
}

} // namespace

BulletWorld::BulletWorld(const PhysicsWorld& physics) : filter(physics) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Moved standing colliders are updated one by one, so the rest need not be visited every step.
    world.setForceUpdateAllAabbs(false);
    // This is a global of the library, not a setting of one world, so it holds for all of its
    // worlds in the process.
    gDeactivationTime = kSecondsBeforeSleep;
}

// Pairs that can neither report nor respond are left out: standing against standing, and solids without a moving
// dynamic body among them (a character finds its own way with sweeps).
bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Both directions have to agree. While setLayersCollide() lets objects enter again one by one,
    // a pair may briefly have one old mask and one new, and a refusal from either side is enough.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
    const auto& objectA = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (objectA.isStaticObject() && objectB.isStaticObject()) return false;
    // Without a dynamic body, a trigger has to be involved: a character walking into a trigger
    // makes a pair, but a character walking into a wall does not.
    const bool dynamic = !objectA.isStaticOrKinematicObject() || !objectB.isStaticOrKinematicObject();
    if (!dynamic && !isTrigger(objectA) && !isTrigger(objectB)) return false;
    return !ignores(physics, objectA, objectB);
}

// Gives the sweeps of CharacterCapsule the same answer that the pair filter works with.
bool BulletWorld::ignores(const PhysicsWorld& physics, const btCollisionObject& a, const btCollisionObject& b) {
    return physics.isIgnored(a, b);
}

// Both of these need a collider, which a default Hit lacks. The hits that the casts return have
// one, since an answer without a collider is dropped there.
scene::Object& Hit::object() const { return collider->object(); }

RigidBody* Hit::body() const { return collider->body(); }

PhysicsWorld::PhysicsWorld(scene::World& world) : world_(world), bullet_(std::make_unique<BulletWorld>(*this)) {
    setGravity(gravity_);
}

// Everything has left by now, since the world's objects go before its systems.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(toBullet(gravity));
    // A sleeping body is not simulated, so the ones that feel gravity are woken.
    for (RigidBody* body : bodies_) {
        if (body->gravity_) body->body_->activate(true);
    }
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    // A real change makes everything enter the broadphase again, so a call that changes nothing
    // ends here.
    if (matrix_.collide(a, b) == collide) return;
    matrix_.setCollide(a, b, collide);
    // The new masks hold only for objects that enter the broadphase again.
    for (Collider* collider : std::vector(colliders_)) {
        // Solid parts have no standing object; they enter again with their body in the loop below.
        if (collider->standing_) rebuild(*collider);
    }
    for (RigidBody* body : std::vector(bodies_))
        rebuild(*body);
}

// Holds until either collider leaves the world, when remove() forgets the pair; after that it has
// to be asked for again.
void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    // The smaller serial goes first, so that (7, 3) and (3, 7) give the same key.
    const PairKey key = std::minmax(a.serial_, b.serial_);
    if (!a.isInWorld() || !b.isInWorld() || ignored_.contains(key) == ignore) return;
    if (ignore) {
        ignored_.insert(key);
    } else {
        ignored_.erase(key);
    }
    // The broadphase settles pairs when they first overlap, so both enter it again.
    for (const Collider* side : {&a, &b}) {
        Collider& collider = const_cast<Collider&>(*side);
        // A standing collider enters again alone. A solid part has no entry of its own, so its
        // whole body does.
        if (collider.standing_) {
            rebuild(collider);
        } else if (collider.body_) {
            rebuild(*collider.body_);
        }
    }
}

// Colliders on one object never meet, nor do those of the same body.
bool PhysicsWorld::isIgnored(const Collider& a, const Collider& b) const {
    if (&a.object() == &b.object()) return true;
    if (a.body_ && a.body_ == b.body_) return true;
    return !ignored_.empty() && ignored_.contains(std::minmax(a.serial_, b.serial_));
}

// The broadphase pairs whole objects, so one ignored pair among their parts decides for both
// objects. A body without parts ignores nothing.
bool PhysicsWorld::isIgnored(const btCollisionObject& a, const btCollisionObject& b) const {
    const auto anyPart = [](const btCollisionObject& object, const auto& test) {
        // The user index, set in stand() and assemble(), tells which type the user pointer has to
        // be cast to. Changing one without the other would read the wrong type.
        if (object.getUserIndex() == static_cast<int>(Owner::Collider)) {
            return test(*static_cast<const Collider*>(object.getUserPointer()));
        }
        return std::ranges::any_of(static_cast<const RigidBody*>(object.getUserPointer())->parts_,
                                   [&](const Collider* part) { return test(*part); });
    };
    return anyPart(a, [&](const Collider& partA) {
        return anyPart(b, [&](const Collider& partB) { return isIgnored(partA, partB); });
    });
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject& object, int part) const {
    if (object.getUserIndex() == static_cast<int>(Owner::Collider))
        return static_cast<Collider*>(object.getUserPointer());
    // `parts_` has the order of the compound's children, so the library's child index picks the
    // collider. With two parts, an index of -1 or 5 falls back to the first; with none, there is
    // no collider to name.
    const auto& parts = static_cast<RigidBody*>(object.getUserPointer())->parts_;
    if (parts.empty()) return nullptr;
    return parts[part >= 0 && part < static_cast<int>(parts.size()) ? part : 0];
}

// A body counts from its add() to its remove(). Until then its object has no running body here,
// and colliders on that object stand alone.
RigidBody* PhysicsWorld::runningBodyOf(const scene::Object& object) const {
    for (RigidBody* body : bodies_) {
        if (&body->object() == &object) return body;
    }
    return nullptr;
}

// Solid colliders of a body are built into its compound. Triggers and characters on the same
// object keep objects of their own, so that they add neither mass nor shape to the body.
bool PhysicsWorld::isPart(const Collider& collider) const {
    return collider.body_ && !collider.trigger_ && !collider.isCharacter();
}

// ----- Colliders

void PhysicsWorld::add(Collider& collider) {
    collider.physics_ = this;
    // The serial is given once and kept when the collider leaves and comes back. Zero means that
    // it has none yet.
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
    collider.body_ = runningBodyOf(collider.object());
    // It must be listed before the body is rebuilt, since assemble() looks for parts in this list.
    colliders_.push_back(&collider);
    if (isPart(collider)) {
        rebuild(*collider.body_);
    } else {
        stand(collider);
    }
}

void PhysicsWorld::remove(Collider& collider) {
    // Settled before unstand(), which clears the pointer that this test reads.
    const bool part = collider.standing_ == nullptr && isPart(collider);
    if (collider.standing_) unstand(collider);
    std::erase(colliders_, &collider);
    collider.physics_ = nullptr;
    // The collider is off the list by now, so the body is assembled without it. `body_` is still
    // needed here and is cleared afterwards.
    if (part) rebuild(*collider.body_);
    collider.body_ = nullptr;
    collider.shape_.reset();
    std::erase_if(ignored_,
                  [&](const PairKey& key) { return key.first == collider.serial_ || key.second == collider.serial_; });
    // Listeners run in here and may change the world, so this comes last, when the lists and the
    // body have let go of the collider.
    leavePairs(collider);
}

void PhysicsWorld::rebuild(Collider& collider) {
    const bool wasPart = collider.standing_ == nullptr && isPart(collider);
    if (collider.standing_) unstand(collider);
    if (wasPart || isPart(collider)) rebuild(*collider.body_);
    if (!isPart(collider)) stand(collider);
}

void PhysicsWorld::stand(Collider& collider) {
    const scene::Object& object = collider.object();
    // syncTransforms() compares these three with the object to find out whether to rebuild the
    // collider, place it again or leave it.
    collider.builtScale_ = object.scale();
    collider.builtLayer_ = object.layer();
    collider.poseRevision_ = object.poseRevision();
    collider.shape_ = collider.makeShape(absolute(collider.builtScale_), false);
    // Without a shape the collider stays listed but has no standing object, so nothing meets it. A
    // later rebuild tries again.
    if (!collider.shape_) return;

    auto standing = std::make_unique<btCollisionObject>();
    standing->setCollisionShape(collider.shape_.get());
    standing->setUserPointer(&collider);
    standing->setUserIndex(static_cast<int>(Owner::Collider));
    standing->setFriction(kFriction);
    // The flag keeps contacts being found for a trigger, but nothing is pushed by them.
    int flags = collider.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (collider.body_ || collider.isCharacter()) {
        // It moves, so the pairs that it makes with standing colliders count.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (collider.isCharacter()) flags |= btCollisionObject::CF_CHARACTER_OBJECT;
        // The library passes over a pair when neither side is active, so a mover that fell asleep
        // would stop reporting overlaps with sleeping or standing things.
        standing->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    standing->setCollisionFlags(flags);
    collider.standing_ = std::move(standing);
    // Placed before it enters the world, so that the broadphase starts with the right box.
    place(collider);
    bullet_->world.addCollisionObject(collider.standing_.get(), groupOf(collider.builtLayer_),
                                      static_cast<int>(matrix_.mask(collider.builtLayer_)));
}

void PhysicsWorld::unstand(Collider& collider) {
    // The library's world holds a bare pointer, so the object has to leave it before it is
    // destroyed.
    bullet_->world.removeCollisionObject(collider.standing_.get());
    collider.standing_.reset();
}

// A standing collider takes its object's pose, its centre turned and scaled with the object.
void PhysicsWorld::place(Collider& collider) {
    const scene::Object& object = collider.object();
    // A character stays upright and unscaled: with its centre at (0, 1, 0) on an object at (5, 0,
    // 0), it stands at (5, 1, 0) however the object is turned or scaled.
    const Vec3 centre =
        collider.isCharacter() ? object.position() + collider.center_ : object.pointToWorld(collider.center_);
    const Quat rotation = collider.isCharacter() ? Quat{} : object.rotation();
    collider.standing_->setWorldTransform(toBullet(centre, rotation));
    collider.standing_->setInterpolationWorldTransform(collider.standing_->getWorldTransform());
    // The library does not refresh the boxes of standing objects by itself here, so a moved one is
    // updated at once. Before stand() has added the object it has no handle, and there is no box
    // to update.
    if (collider.standing_->getBroadphaseHandle()) bullet_->world.updateSingleAabb(collider.standing_.get());
}

// ----- Bodies

void PhysicsWorld::add(RigidBody& body) {
    body.physics_ = this;
    bodies_.push_back(&body);
    // Colliders that came before the body stand alone. They are taken out and claimed first, so
    // that assemble() finds the solid ones through `body_`.
    for (Collider* collider : colliders_) {
        if (&collider->object() != &body.object()) continue;
        if (collider->standing_) unstand(*collider);
        collider->body_ = &body;
    }
    assemble(body);
    // What did not become a part stands again, now as a kinematic object because `body_` is set.
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body && !isPart(*collider)) stand(*collider);
    }
    // A joint may have been waiting for this body to arrive.
    holdJoints();
}

void PhysicsWorld::remove(RigidBody& body) {
    // Constraints refer to the library's body, so they go before it is destroyed.
    releaseJointsOf(body);
    disassemble(body);
    std::erase(bodies_, &body);
    body.physics_ = nullptr;
    for (Collider* collider : colliders_) {
        if (collider->body_ != &body) continue;
        if (collider->standing_) unstand(*collider);
        // Cleared before stand(), so that the collider comes back as a static object instead of
        // one that moves with a body.
        collider->body_ = nullptr;
        stand(*collider);
    }
}

void PhysicsWorld::rebuild(RigidBody& body) {
    // Velocity carries over when the body was dynamic and still is: the old library body tells
    // what it was, `kinematic_` what it is to be. The values are read now, since disassemble()
    // destroys that body.
    const bool keepsVelocity = body.body_ && !body.kinematic_ && !body.body_->isStaticOrKinematicObject();
    const btVector3 velocity = body.body_ ? body.body_->getLinearVelocity() : btVector3{0, 0, 0};
    const btVector3 spin = body.body_ ? body.body_->getAngularVelocity() : btVector3{0, 0, 0};
    releaseJointsOf(body);
    disassemble(body);
    assemble(body);
    if (keepsVelocity && !body.kinematic_) {
        body.body_->setLinearVelocity(velocity);
        body.body_->setAngularVelocity(spin);
    }
    holdJoints();
}

void PhysicsWorld::assemble(RigidBody& body) {
    scene::Object& object = body.object();
    body.builtScale_ = object.scale();
    body.builtLayer_ = object.layer();
    body.depth_ = depthOf(object);
    const Vec3 scale = absolute(body.builtScale_);

    body.parts_.clear();
    body.shape_ = std::make_unique<btCompoundShape>(true, 0);
    for (Collider* collider : colliders_) {
        if (collider->body_ != &body || !isPart(*collider)) continue;
        collider->shape_ = collider->makeShape(scale, true);
        // A part whose shape could not be built is left out of both the compound and `parts_`;
        // adding it to just one would shift the indices that colliderOf() relies on.
        if (!collider->shape_) continue;
        // The compound itself is not scaled, so the offset is: a centre of (0, 1, 0) on an object
        // twice the size puts the child at (0, 2, 0).
        body.shape_->addChildShape(btTransform{btQuaternion::getIdentity(), toBullet(collider->center_ * scale)},
                                   collider->shape_.get());
        body.parts_.push_back(collider);
    }

    const Vec3 position = object.position();
    const Quat rotation = object.rotation();
    const btTransform pose = toBullet(position, rotation);
    body.motion_ = std::make_unique<btDefaultMotionState>(pose);

    // The library takes a mass of zero for a body that cannot move, which suits a kinematic one. A
    // dynamic body gets at least a gram, so that it stays dynamic.
    const float mass = body.kinematic_ ? 0 : std::max(body.mass_, 1e-3f);
    btVector3 inertia{0, 0, 0};
    if (mass > 0) {
        // An empty compound has no extent to work out an inertia from, so the mass is used about
        // each axis: 2 kg gives (2, 2, 2).
        if (body.parts_.empty()) {
            inertia.setValue(mass, mass, mass);
        } else {
            body.shape_->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info{mass, body.motion_.get(), body.shape_.get(), inertia};
    info.m_friction = kFriction;
    info.m_rollingFriction = kRollingFriction;
    // The library multiplies velocity by (1 - damping) to the power of the step's time, which
    // makes this a decay of exp(-drag * time). A drag of 1 gives a damping of about 0.63 and
    // leaves 37% of the speed after one second. Whatever the drag, the damping stays between 0 and
    // 1.
    info.m_linearDamping = 1 - std::exp(-std::max(body.drag_, 0.0f));
    info.m_angularDamping = 1 - std::exp(-std::max(body.angularDrag_, 0.0f));
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepAngularSpeed;
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(static_cast<int>(Owner::Body));

    if (body.kinematic_) {
        body.body_->setCollisionFlags(body.body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is moved by code at any time, so it must not fall asleep between moves.
        body.body_->setActivationState(DISABLE_DEACTIVATION);
    } else if (!body.parts_.empty()) {
        // A fast small body, such as a thrown gun, must not pass through a wall between two steps.
        btVector3 centre;
        btScalar radius = 0;
        body.shape_->getBoundingSphere(centre, radius);
        // The library sweeps a ball along the body's path once a step carries it farther than the
        // threshold. With a bounding radius of 0.2 m, that is a ball of 0.04 m for steps longer
        // than 0.1 m.
        body.body_->setCcdMotionThreshold(radius * 0.5f);
        body.body_->setCcdSweptSphereRadius(radius * 0.2f);
    }
    // Raised before the body is added, because addRigidBody() otherwise gives it the world's
    // gravity. Later changes of the world's gravity pass over a body with this flag too.
    if (!body.gravity_) body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet_->world.addRigidBody(body.body_.get(), groupOf(body.builtLayer_),
                                static_cast<int>(matrix_.mask(body.builtLayer_)));
    if (!body.gravity_) body.body_->setGravity({0, 0, 0});

    // All three poses start out equal, so beforeUpdates() has nothing to blend from, and the
    // stored revision keeps syncTransforms() from taking the present pose for a move.
    body.previous_ = body.current_ = body.written_ = {position, rotation};
    body.writtenRevision_ = object.poseRevision();
}

void PhysicsWorld::disassemble(RigidBody& body) {
    if (!body.body_) return;
    // Taken apart from the outside in: the world points to the body, the body to its motion state
    // and compound, and the compound to the shapes of its parts. The colliders keep `body_`, so
    // the next assemble() finds them again.
    bullet_->world.removeRigidBody(body.body_.get());
    body.body_.reset();
    body.motion_.reset();
    body.shape_.reset();
    for (Collider* part : body.parts_)
        part->shape_.reset();
    body.parts_.clear();
}

// ----- Joints

void PhysicsWorld::add(Joint& joint) {
    joint.physics_ = this;
    joints_.push_back(&joint);
    // Does nothing while the other body is missing; holdJoints() tries again later.
    hold(joint);
}

void PhysicsWorld::remove(Joint& joint) {
    release(joint);
    std::erase(joints_, &joint);
    joint.physics_ = nullptr;
}

// Runs whenever a body is added or rebuilt and at the start of each step, so joints may be enabled
// before the bodies that they connect.
void PhysicsWorld::holdJoints() {
    for (Joint* joint : joints_) {
        if (!joint->constraint_) hold(*joint);
    }
}

void PhysicsWorld::hold(Joint& joint) {
    RigidBody* a = runningBodyOf(joint.object());
    RigidBody* b = joint.connected_;
    // Both bodies must be in the world and differ. Otherwise the joint simply waits, without an
    // error.
    if (!a || !b || !b->isInWorld() || a == b) return;

    const Joint::Settings& settings = joint.settings_;
    const Vec3 axis = core::directionOf(settings.axis);
    // The library twists a cone about the frame's x axis, and turns a hinge about its z axis.
    const Vec3 frameAxis = settings.kind == Joint::Kind::Hinge ? core::kForward : core::kRight;
    // Turns the library's own axis onto the joint's by the shortest way. A zero axis falls back to
    // the library's axis, which gives no turn at all.
    const btQuaternion turn = shortestArcQuat(toBullet(frameAxis), toBullet(axis == Vec3{} ? frameAxis : axis));
    // The library's bodies carry no scale, so the anchor is scaled here, just as the centres of
    // parts are.
    const btTransform frameA{turn, toBullet(settings.anchor * absolute(joint.object().scale()))};
    // The same frame seen from the other body: both frames coincide in the world at this moment,
    // so the joint starts with all its angles at zero.
    const btTransform frameB = b->body_->getWorldTransform().inverse() * a->body_->getWorldTransform() * frameA;

    if (settings.kind == Joint::Kind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(*a->body_, *b->body_, frameA, frameB);
        hinge->setLimit(toRadians(settings.low), toRadians(settings.high));
        joint.constraint_ = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*a->body_, *b->body_, frameA, frameB);
        cone->setLimit(toRadians(settings.swing1), toRadians(settings.swing2), toRadians(settings.twist));
        joint.constraint_ = std::move(cone);
    }
    // The second argument turns off collisions between the two bodies that are joined.
    bullet_->world.addConstraint(joint.constraint_.get(), true);
    // Remembered apart from `connected_`, so that releaseJointsOf() finds the joint by the bodies
    // that its constraint really refers to.
    joint.heldA_ = a;
    joint.heldB_ = b;
}

void PhysicsWorld::release(Joint& joint) {
    // Calling this for a joint that is not held is fine. A released joint stays in `joints_`, so
    // holdJoints() can build it anew.
    if (!joint.constraint_) return;
    bullet_->world.removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
    joint.heldA_ = joint.heldB_ = nullptr;
}

void PhysicsWorld::releaseJointsOf(const RigidBody& body) {
    for (Joint* joint : joints_) {
        if (joint->heldA_ == &body || joint->heldB_ == &body) release(*joint);
    }
}

// ----- Stepping

void PhysicsWorld::syncTransforms() {
    for (Collider* collider : colliders_) {
        // Parts follow their body in the second loop, and a collider without a shape has nothing
        // to place.
        if (!collider->standing_) continue;
        const scene::Object& object = collider->object();
        // The broadphase reads group and mask on entry, so a new layer needs a rebuild and not
        // just a new place.
        if (object.layer() != collider->builtLayer_) {
            rebuild(*collider);
            continue;
        }
        const std::uint32_t revision = object.poseRevision();
        if (revision == collider->poseRevision_) continue;
        collider->poseRevision_ = revision;
        // A new scale changes the shape's size. A character's capsule ignores scale, so it is just
        // placed again.
        if (object.scale() != collider->builtScale_ && !collider->isCharacter()) {
            rebuild(*collider);
        } else {
            place(*collider);
        }
    }

    for (RigidBody* body : bodies_) {
        scene::Object& object = body->object();
        // After a rebuild the stored revision is the object's present one, so the test below ends
        // this body's turn.
        if (object.layer() != body->builtLayer_ || object.scale() != body->builtScale_) rebuild(*body);
        const std::uint32_t revision = object.poseRevision();
        if (revision == body->writtenRevision_) continue;
        body->writtenRevision_ = revision;
        const Vec3 position = object.position();
        const Quat rotation = object.rotation();
        if (body->kinematic_) {
            // The library works out the kinematic body's velocity from the motion state at the next step.
            const btTransform pose = toBullet(position, rotation);
            body->motion_->setWorldTransform(pose);
            body->body_->setWorldTransform(pose);
            // Casts may come before the next step, so the box has to be right already.
            bullet_->world.updateSingleAabb(body->body_.get());
            continue;
        }
        // A new revision need not mean a new pose. An object that still has the pose written by
        // beforeUpdates() is left alone; otherwise a blended pose would be fed back and pull the
        // body behind its simulated place.
        if (samePose(position, rotation, body->written_.position, body->written_.rotation)) continue;
        // Code moved it: it goes there at once, without a blend from where it was.
        const btTransform pose = toBullet(position, rotation);
        body->body_->setWorldTransform(pose);
        body->body_->setInterpolationWorldTransform(pose);
        body->motion_->setWorldTransform(pose);
        // A sleeping body would otherwise stay hanging where it was put. Its velocity is left as
        // it was.
        body->body_->activate(true);
        bullet_->world.updateSingleAabb(body->body_.get());
        body->previous_ = body->current_ = body->written_ = {position, rotation};
    }
}

void PhysicsWorld::physicsStep() {
    syncTransforms();
    holdJoints();
    // By the time report() runs, the solver has already changed the velocities, so the speeds at
    // which things came together are kept from before the step.
    for (RigidBody* body : bodies_)
        body->velocityBeforeStep_ = fromBullet(body->body_->getLinearVelocity());
    // With zero substeps allowed, the library makes a single step of exactly this length and does
    // no time keeping or blending of its own.
    bullet_->world.stepSimulation(scene::kPhysicsStep, 0, scene::kPhysicsStep);
    // Poses are read before the report, so listeners run with the results of this step already
    // stored.
    readPoses();
    report();
}

void PhysicsWorld::readPoses() {
    for (RigidBody* body : bodies_) {
        // A kinematic body gets its pose from its object, so there is nothing to read back.
        if (body->kinematic_) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        // Done for sleeping bodies too, so that after one more step both poses are equal and the
        // blend comes to rest.
        body->previous_ = body->current_;
        body->current_ = {fromBullet(pose.getOrigin()), glm::normalize(fromBullet(pose.getRotation()))};
    }
}

// Parents go first, since a child's world pose is worked out from its parent's.
void PhysicsWorld::beforeUpdates() {
    std::vector<RigidBody*> moving;
    for (RigidBody* body : bodies_) {
        if (!body->kinematic_) moving.push_back(body);
    }
    // Bodies of equal depth keep the order in which they were added.
    std::ranges::stable_sort(moving, {}, [](const RigidBody* body) { return body->depth_; });

    // Runs from the previous step's pose at 0 to the current one at 1: between x = 2 and x = 3, a
    // blend of 0.25 shows the body at 2.25.
    const float blend = world_.time().physicsBlend();
    for (RigidBody* body : moving) {
        const bool blended = body->interpolate_;
        const Vec3 position =
            blended ? glm::mix(body->previous_.position, body->current_.position, blend) : body->current_.position;
        const Quat rotation =
            blended ? core::slerp(body->previous_.rotation, body->current_.rotation, blend) : body->current_.rotation;
        scene::Object& object = body->object();
        object.setPosition(position);
        object.setRotation(rotation);
        // Read back from the object instead of kept from above, since passing through a parent's
        // transform may round the values, and syncTransforms() compares against what the object
        // returns.
        body->written_ = {object.position(), object.rotation()};
        body->writtenRevision_ = object.poseRevision();
    }
}

// ----- Reports

void PhysicsWorld::report() {
    Pairs triggers;
    Pairs touches;
    btDispatcher& dispatcher = *bullet_->world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // The library also keeps points where the surfaces are still a little apart; a
            // positive distance is that gap, and too wide a gap is no touch.
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = colliderOf(*manifold.getBody0(), point.m_index0);
            Collider* b = colliderOf(*manifold.getBody1(), point.m_index1);
            if (!a || !b || isIgnored(*a, *b)) continue;
            Vec3 normal = fromBullet(point.m_normalWorldOnB);
            // Pairs are stored with the lower serial first, so that a pair has the same key in
            // each step. The normal points from the second toward the first, so swapping 7 and 3
            // turns it round as well.
            if (b->serial_ < a->serial_) {
                std::swap(a, b);
                normal = -normal;
            }
            const PairKey key{a->serial_, b->serial_};
            // A trigger on either side makes the pair an overlap and not a touch. Two solids count
            // if at least one of them has a body. The first point found stands for the whole pair,
            // since try_emplace() leaves an existing entry alone.
            if (a->trigger_ || b->trigger_) {
                triggers.try_emplace(key, Pair{a, b, fromBullet(point.getPositionWorldOnB()), normal});
            } else if (a->body_ || b->body_) {
                touches.try_emplace(key, Pair{a, b, fromBullet(point.getPositionWorldOnB()), normal});
            }
        }
    }

    enum class Kind { Enter, Stay, Exit };
    struct Report {
        Kind kind;
        PairKey key;
        Pair pair;
    };
    // If pairs 1-2 and 1-3 were there before and 1-2 and 2-4 are there now, this gives Stay for
    // 1-2, Enter for 2-4 and Exit for 1-3, with the exits last.
    const auto compare = [](const Pairs& before, const Pairs& now) {
        std::vector<Report> reports;
        for (const auto& [key, pair] : now)
            reports.push_back({before.contains(key) ? Kind::Stay : Kind::Enter, key, pair});
        for (const auto& [key, pair] : before) {
            if (!now.contains(key)) reports.push_back({Kind::Exit, key, pair});
        }
        return reports;
    };
    const std::vector<Report> triggerReports = compare(triggerPairs_, triggers);
    const std::vector<Report> touchReports = compare(touchPairs_, touches);
    // The tables are replaced before any listener runs, so that a collider switched off by one is
    // taken out of the new tables by leavePairs(), and the checks below notice it.
    triggerPairs_ = std::move(triggers);
    touchPairs_ = std::move(touches);

    // A listener may switch colliders off; then their pairs have left the tables and heard their exits already.
    for (const Report& report : triggerReports) {
        Collider* a = report.pair.a;
        Collider* b = report.pair.b;
        // An exit is by its nature missing from the new table, so just the other two kinds are
        // looked up there.
        if (!a || !b || (report.kind != Kind::Exit && !triggerPairs_.contains(report.key))) continue;
        switch (report.kind) {
        case Kind::Enter:
            tell<TriggerListener>(a->object(), [&](TriggerListener& listener) { listener.onTriggerEnter(*b); });
            tell<TriggerListener>(b->object(), [&](TriggerListener& listener) { listener.onTriggerEnter(*a); });
            break;
        case Kind::Stay:
            tell<TriggerListener>(a->object(), [&](TriggerListener& listener) { listener.onTriggerStay(*b); });
            tell<TriggerListener>(b->object(), [&](TriggerListener& listener) { listener.onTriggerStay(*a); });
            break;
        case Kind::Exit:
            tell<TriggerListener>(a->object(), [&](TriggerListener& listener) { listener.onTriggerExit(*b); });
            tell<TriggerListener>(b->object(), [&](TriggerListener& listener) { listener.onTriggerExit(*a); });
            break;
        }
    }

    // The body's linear velocity without its spin; a collider without a body counts as standing
    // still.
    const auto velocityOf = [](const Collider& collider) {
        return collider.body_ ? collider.body_->velocityBeforeStep_ : Vec3{};
    };
    for (const Report& report : touchReports) {
        Collider* a = report.pair.a;
        Collider* b = report.pair.b;
        // Touches have no message for going on, unlike triggers.
        if (!a || !b || report.kind == Kind::Stay) continue;
        if (report.kind == Kind::Exit) {
            tell<CollisionListener>(a->object(), [&](CollisionListener& listener) { listener.onCollisionExit(*b); });
            tell<CollisionListener>(b->object(), [&](CollisionListener& listener) { listener.onCollisionExit(*a); });
            continue;
        }
        if (!touchPairs_.contains(report.key)) continue;
        // A crate at (3, 0, 0) m/s that meets a wall hears (3, 0, 0), and the wall's side hears
        // (-3, 0, 0). The normal is turned round in the same way, so that it points toward the
        // side that hears it.
        const Vec3 relative = velocityOf(*a) - velocityOf(*b);
        const Collision ofA{*a, *b, relative, report.pair.point, report.pair.normal};
        const Collision ofB{*b, *a, -relative, report.pair.point, -report.pair.normal};
        tell<CollisionListener>(a->object(), [&](CollisionListener& listener) { listener.onCollisionEnter(ofA); });
        tell<CollisionListener>(b->object(), [&](CollisionListener& listener) { listener.onCollisionEnter(ofB); });
    }
}

// The one that leaves hears nothing more; the other side hears the end at once.
void PhysicsWorld::leavePairs(const Collider& collider) {
    // The pairs are taken out and gathered before anyone is told, so a listener that makes further
    // colliders leave cannot upset the walk through the table.
    const auto takeFrom = [&](Pairs& pairs) {
        std::vector<Pair> left;
        for (auto pair = pairs.begin(); pair != pairs.end();) {
            if (pair->first.first == collider.serial_ || pair->first.second == collider.serial_) {
                left.push_back(pair->second);
                pair = pairs.erase(pair);
            } else {
                ++pair;
            }
        }
        return left;
    };
    const auto otherSide = [&](const Pair& pair) -> Collider* {
        Collider* other = pair.a.get() == &collider ? pair.b.get() : pair.a.get();
        // A side that is gone or has left the world hears nothing.
        return other && other->isInWorld() ? other : nullptr;
    };
    Collider& leaving = const_cast<Collider&>(collider);
    for (const Pair& pair : takeFrom(triggerPairs_)) {
        if (Collider* other = otherSide(pair)) {
            tell<TriggerListener>(other->object(), [&](TriggerListener& listener) { listener.onTriggerExit(leaving); });
        }
    }
    for (const Pair& pair : takeFrom(touchPairs_)) {
        if (Collider* other = otherSide(pair)) {
            tell<CollisionListener>(other->object(),
                                    [&](CollisionListener& listener) { listener.onCollisionExit(leaving); });
        }
    }
}

// ----- Casts

std::optional<Hit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    const Vec3 unit = core::directionOf(direction);
    // Written as a negated comparison so that a distance that is not a number is refused too,
    // along with zero and negative ones.
    if (unit == Vec3{} || !(maxDistance > 0)) return std::nullopt;
    // The cap keeps the end point finite when an endless distance is asked for.
    return linecast(origin, origin + unit * std::min(maxDistance, kUnlimited), filter);
}

std::optional<Hit> PhysicsWorld::linecast(Vec3 from, Vec3 to, CastFilter filter) {
    syncTransforms();
    NearestRay nearest{filter};
    bullet_->world.rayTest(toBullet(from), toBullet(to), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    Collider* collider = colliderOf(*nearest.m_collisionObject, nearest.part);
    if (!collider) return std::nullopt;
    // The fraction runs along the line from 0 to 1: a hit at 0.25 of a 10 m line lies 2.5 m from
    // its start.
    return Hit{glm::mix(from, to, nearest.fraction), core::directionOf(fromBullet(nearest.normal)),
               glm::length(to - from) * nearest.fraction, collider};
}

std::optional<Hit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                            CastFilter filter) {
    // The list comes sorted by distance, so its first entry is the nearest hit.
    std::vector<Hit> hits = sphereCastAll(origin, radius, direction, maxDistance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Hit> PhysicsWorld::sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                             CastFilter filter) {
    const Vec3 unit = core::directionOf(direction);
    if (unit == Vec3{} || !(maxDistance > 0) || !(radius > 0)) return {};
    syncTransforms();
    const float length = std::min(maxDistance, kUnlimited);
    const Vec3 to = origin + unit * length;
    btSphereShape ball{radius};
    SweepAll sweep{filter, false};
    bullet_->world.convexSweepTest(&ball, toBullet(origin, Quat{}), toBullet(to, Quat{}), sweep);

    std::vector<Hit> hits;
    for (const SweepAll::Found& found : sweep.hits) {
        Collider* collider = colliderOf(*found.object, found.part);
        if (!collider) continue;
        const Hit hit{fromBullet(found.point), core::directionOf(fromBullet(found.normal)), length * found.fraction,
                      collider};
        // One collider may be met more than once, and its nearest hit is kept: of 4 m and 2.5 m,
        // the 2.5 m one stays.
        const auto same = std::ranges::find(hits, collider, &Hit::collider);
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }
    std::ranges::sort(hits, {}, &Hit::distance);
    return hits;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, CastFilter filter) {
    if (!(radius > 0)) return {};
    syncTransforms();
    btSphereShape ball{radius};
    // The probe lives for this call and is not added to the world; contactTest() compares it with
    // what stands there.
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(toBullet(centre, Quat{}));
    Overlaps overlaps{probe, filter, false};
    bullet_->world.contactTest(&probe, overlaps);

    std::vector<Collider*> found;
    for (const auto& [object, part] : overlaps.found) {
        Collider* collider = colliderOf(*object, part);
        // A collider can touch the probe at several points but is listed once, in the order in
        // which it was found.
        if (collider && std::ranges::find(found, collider) == found.end()) found.push_back(collider);
    }
    return found;
}

// A radius of zero or less overlaps nothing, so the answer is then false.
bool PhysicsWorld::checkSphere(Vec3 centre, float radius, CastFilter filter) {
    return !overlapSphere(centre, radius, filter).empty();
}

} // namespace physics
