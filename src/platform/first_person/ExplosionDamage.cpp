/*
 * Sets off a one-time blast in three passes: it gathers the colliders in reach, sends damage to
 * the chosen one of each root, then pushes the rigid bodies. The passes share handles rather than
 * pointers, since a damage message may run code that removes things before their turn comes. The
 * flash is a separate object, which `onLateUpdate` grows and fades by its age.
 */
#include "platform/first_person/ExplosionDamage.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"

#include <map>

namespace first_person {
namespace {

// The flash swells to this share of the radius and fades in this long; the object goes once it has.
constexpr float kFlashShare = 0.45f;
constexpr float kFlashSeconds = 0.35f;

} // namespace

float ExplosionDamage::distanceFactor(float distance) const {
    // With `Radius` 6, a distance of 1.5 gives 1 - 0.25 = 0.75, which `TryDamage` turns into 0.9
    // at the default `Damage` of 1.2. A zero or negative radius gives 0 instead of dividing by it.
    return Radius > 0 ? 1 - core::clamp01(distance / Radius) : 0;
}

void ExplosionDamage::onStart() {
    if (explodeOnStart) Explode();
}

void ExplosionDamage::Explode() {
    if (exploded_) return;
    // Set before any message goes out, so a handler that calls `Explode` again during the blast
    // returns at once.
    exploded_ = true;
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (physics) {
        const core::Vec3 centre = object().position();
        struct Target {
            core::Handle<physics::Collider> collider;
            float distance;
        };
        // The nearest collider of each root: a character of many hit zones is hurt once.
        std::map<std::uint64_t, Target> targets;
        std::vector<core::Handle<physics::RigidBody>> bodies;
        for (physics::Collider* collider : physics->overlapSphere(centre, Radius, {.layers = layers})) {
            const physics::Bounds bounds = collider->bounds();
            // The nearest point of the bounds, not of the exact shape; a centre inside them gives
            // distance 0, thus full damage and no wall test.
            const core::Vec3 nearest = glm::clamp(centre, bounds.min, bounds.max);
            const float distance = glm::length(nearest - centre);
            scene::Object& root = collider->object().root();
            // A wall between the blast and the target shields it.
            if (distance > 0.01f) {
                const auto wall = physics->linecast(centre, nearest, {.layers = CollisionLayers::ExternalBlockers});
                // A hit within the target's own hierarchy is no shield. A shielded collider is
                // skipped alone, so another one of the same root may still count.
                if (wall && !wall->object().isAtOrBelow(root)) continue;
            }
            auto [entry, added] = targets.try_emplace(root.id(), Target{collider, distance});
            if (!added && distance < entry->second.distance) entry->second = {collider, distance};
            if (physics::RigidBody* body = collider->body();
                body && std::ranges::find(bodies, core::Handle<physics::RigidBody>{body}) == bodies.end())
                bodies.emplace_back(body);
        }
        for (const auto& [id, target] : targets) {
            if (!target.collider) continue;
            const float factor = distanceFactor(target.distance);
            TryDamage(*target.collider, factor);
        }
        for (const auto& body : bodies) {
            if (body && !body->isKinematic())
                body->addExplosionForce(Force, centre, Radius, UpwardsModifier, physics::ForceMode::Impulse);
        }
    }
    if (showsFlash) flash();
    // This object runs the flash's animation, so it has to stay for as long as the flash does.
    object().destroyAfter(kFlashSeconds);
}

void ExplosionDamage::TryDamage(physics::Collider& target, float factor) {
    if (factor <= 0) return;
    const ExplosionHit hit{Damage * factor, Source, OriginalSource, armorPenetrationPerc, object().position()};
    target.object().sendUpwards({DamageMessageName, hit});
}

void ExplosionDamage::flash() {
    static const render::MeshPtr ball = std::make_shared<render::Mesh>(render::shapes::sphere(1, 16, 10));
    scene::Object& flash = world().create("ExplosionFlash");
    flash.setPosition(object().position());
    auto& renderer = flash.add<render::MeshRenderer>();
    renderer.setMesh(ball);
    auto material = std::make_shared<render::Material>();
    material->shading = render::Shading::Unlit;
    material->blend = render::Blend::Additive;
    material->color = core::Color::fromHex(0xFFB020);
    renderer.setSharedMaterial(std::move(material));
    flash.destroyAfter(kFlashSeconds);
    flash_ = flash;
    flashAge_ = 0;
}

void ExplosionDamage::onLateUpdate() {
    if (flashAge_ < 0 || !flash_) return;
    flashAge_ += time().delta();
    const float t = core::clamp01(flashAge_ / kFlashSeconds);
    // The square root makes it swell fastest at first: with radius 6 the scale is 1.08 at the
    // start, 1.89 a quarter through and 2.7 at the end.
    flash_->setLocalScale(core::Vec3{Radius * kFlashShare * (0.4f + 0.6f * std::sqrt(t))});
    if (auto* renderer = flash_->get<render::MeshRenderer>()) {
        // Starts from the full colour each frame, so the fade depends on age alone. Halfway
        // through, alpha is 0.5 and green and blue are halved, but red keeps 0.75 of its strength.
        core::Color color = core::Color::fromHex(0xFFB020);
        color.a = 1 - t;
        color.r *= 1 - t * 0.5f;
        color.g *= 1 - t;
        color.b *= 1 - t;
        renderer->material().color = color;
    }
}

} // namespace first_person
