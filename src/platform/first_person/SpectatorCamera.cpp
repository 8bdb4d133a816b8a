#include "platform/first_person/SpectatorCamera.h"

#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace first_person {
namespace {

// What the watcher flies round: all that is solid, except the parts of the player who watches and what shots pass.
constexpr scene::LayerMask kSolid = ~scene::layerMask(CollisionLayers::IgnoreRaycast, CollisionLayers::SpectatorPlayer,
                                                      CollisionLayers::HealthZoneLocal, CollisionLayers::Trigger,
                                                      CollisionLayers::LocalPlayer, CollisionLayers::Weapon);
// How far short of what it meets it stops, so that the next frame's cast does not start touching it.
constexpr float kSkin = 0.02f;
// The share of the room that nothing may ever enter.
constexpr float kInnerRoom = 0.5f;
// A move that meets something slides along it, at most this many times a frame (a corner takes two).
constexpr int kSlides = 3;

} // namespace

void SpectatorCamera::onEnable() {
    // It takes over the view where the player left it, as the player's death places it.
    const core::Vec2 angles = CommonUtility::pitchYawOf(object().forward());
    pitch_ = angles.x;
    yaw_ = angles.y;
}

void SpectatorCamera::onUpdate() {
    InputRegistry& registry = InputRegistry::of(world());
    const PlayerInput& wishes = registry.frame();
    // The look axes carry the mouse and every look pad, as the player's own view reads them.
    pitch_ = std::clamp(pitch_ - registry.axis("Mouse Y"), -pitchLimit, pitchLimit);
    yaw_ = core::wrapAngle(yaw_ + registry.axis("Mouse X"));
    object().setEulerAngles({pitch_, yaw_, 0});
    const core::Vec3 ahead = CommonUtility::directionOf({pitch_, yaw_});
    const core::Vec3 right = CommonUtility::directionOf({0, yaw_ + 90});
    const core::Vec2 move = wishes.move;
    flyBy((ahead * move.y + right * move.x) * flySpeed * time().delta());
}

void SpectatorCamera::flyBy(core::Vec3 step) {
    core::Vec3 at = object().position();
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    const physics::CastFilter solid{.layers = kSolid};
    for (int slide = 0; slide < kSlides && glm::dot(step, step) > 1e-12f; ++slide) {
        const float length = glm::length(step);
        const core::Vec3 along = step / length;
        const std::optional<physics::Hit> hit =
            physics ? physics->sphereCast(at, room, along, length + kSkin, solid) : std::nullopt;
        const float free = hit ? std::max(0.0f, hit->distance - kSkin) : length;
        const core::Vec3 to = at + along * free;
        // A cast does not see what already touches its start, such as a falling limb that came near: a step that
        // would end with the eye in anything is not taken.
        if (physics && physics->checkSphere(to, room * kInnerRoom, solid)) break;
        at = to;
        if (!hit) break;
        // What is left of the step, along the surface that was met.
        const core::Vec3 left = along * (length - free);
        step = left - hit->normal * glm::dot(left, hit->normal);
    }
    object().setPosition(at);
}

} // namespace first_person
