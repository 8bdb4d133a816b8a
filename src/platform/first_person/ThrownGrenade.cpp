/*
 * Builds a grenade and runs its life: `launch` assembles the ball and sets it moving, `onUpdate`
 * burns the fuse, `onCollisionEnter` rewrites the velocity after a hard contact, and `explode`
 * swaps the grenade for a blast. Once `done_` is set, later updates and contacts do nothing.
 */
#include "platform/first_person/ThrownGrenade.h"

#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/ExplosionDamage.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"

namespace first_person {
namespace {

constexpr float kGrenadeRadius = 0.06f;
constexpr float kGrenadeMass = 0.4f;

// Slower contacts are rolling, not bouncing.
constexpr float kLeastBounceSpeed = 0.6f;

} // namespace

ThrownGrenade& ThrownGrenade::launch(scene::World& world, core::Vec3 from, core::Vec3 velocity,
                                     scene::Object* thrower) {
    // Mesh and material are made on the first launch and shared by all grenades, so a change to
    // either would show on every one.
    static const render::MeshPtr mesh = [] {
        render::MeshData body = render::shapes::sphere(kGrenadeRadius, 12, 8);
        render::shapes::append(body, render::shapes::cylinder(0.018f, 0.03f, 8),
                               core::composeMatrix({0, kGrenadeRadius, 0}, {}, {1, 1, 1}));
        return std::make_shared<render::Mesh>(std::move(body));
    }();
    static const render::MaterialPtr olive = [] {
        auto material = std::make_shared<render::Material>();
        material->color = core::Color::fromHex(0x4B5A36);
        material->specular = 0.3f;
        return material;
    }();
    scene::Object& object = world.build("ThrownGrenade", [&](scene::Object& grenade) {
        grenade.setPosition(from);
        grenade.setLayer(CollisionLayers::ThrowableWeapon);
        auto& renderer = grenade.add<render::MeshRenderer>();
        renderer.setMesh(mesh);
        renderer.setSharedMaterial(olive);
        grenade.add<physics::SphereCollider>(kGrenadeRadius);
        grenade.add<physics::RigidBody>(kGrenadeMass).setDrag(0.05f, 0.5f);
        grenade.add<ThrownGrenade>().thrower = thrower;
    });
    object.get<physics::RigidBody>()->setVelocity(velocity);
    return *object.get<ThrownGrenade>();
}

// The fuse is copied here, so a later change of `fuseSeconds` leaves a burning one alone. Until
// then `fuseLeft_` is 0, which an update would take as burnt out.
void ThrownGrenade::onStart() { fuseLeft_ = fuseSeconds; }

void ThrownGrenade::onUpdate() {
    if (done_) return;
    fuseLeft_ -= time().delta();
    if (fuseLeft_ <= 0) explode();
}

void ThrownGrenade::onCollisionEnter(const physics::Collision& collision) {
    auto* body = object().get<physics::RigidBody>();
    if (!body || done_) return;
    // The contact has already stopped the ball against the surface; the bounce gives back part of the speed it came in
    // with, mirrored, and keeps most of its slide along the surface.
    const core::Vec3 normal = core::directionOf(collision.normal);
    const core::Vec3 incoming = collision.relativeVelocity;
    const float into = glm::dot(incoming, normal);
    // `into` is negative for motion into the surface, so slow and parting contacts leave here. An
    // incoming (3, -4, 0) on a floor with normal (0, 1, 0) has `into` -4 and `along` (3, 0, 0),
    // and the default shares turn it into (2.4, 1.8, 0).
    if (into >= -kLeastBounceSpeed || normal == core::Vec3{}) return;
    const core::Vec3 along = incoming - normal * into;
    body->setVelocity(along * grip - normal * into * bounciness);
    ++bounces_;
}

void ThrownGrenade::explode() {
    done_ = true;
    scene::Object* blast = nullptr;
    if (explosion) {
        blast = world().instantiate(explosion, object().position(), core::Quat{});
    } else {
        blast = &world().build("GrenadeExplosion", [&](scene::Object& made) {
            made.setPosition(object().position());
            auto& damage = made.add<ExplosionDamage>();
            damage.Source = object();
            damage.OriginalSource = thrower;
        });
    }
    // Listeners hear of the blast while the grenade still stands. If the template yields no
    // object, nobody is told, but the grenade goes all the same.
    if (blast) exploded.raise(*blast);
    object().destroy();
}

} // namespace first_person
