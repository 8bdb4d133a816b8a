/*
 * Watches the player's death state and swaps the living model for a spawned body that falls as a
 * ragdoll. The update step acts only on the change between alive and dead: death spawns the body
 * and, in first person, hands the camera a view object, while revival shows the model again and
 * releases the camera. In between, the late update keeps that view above and behind the body's
 * head. The spawned body takes the living pose in a deferred call, so the model is hidden rather
 * than destroyed.
 */
#include "scenes/match/player/zr_RagdollHandler.h"

#include "combat/damage/HealthZonesList.h"

#include "state/GlobalVars.h"

#include "platform/character/Soldier.h"
#include "platform/character/Spawn.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace scenes::match::player {
namespace {

// Impulses by the zone that took the killing hit; the first zone word found decides.
constexpr float kHeadImpulse = 140;
constexpr float kUpperLegImpulse = 80;
constexpr float kLegImpulse = 50;
constexpr float kBodyImpulse = 80;
// Below this the player stands at the origin, and the body falls without a push.
constexpr float kNoDirection = 1e-5f;

} // namespace

// The match is by case-sensitive substring: "LeftUpLeg" gives 80, "LeftLeg" gives 50, and a zone
// with none of the words, or an empty one, falls through to the body value of 80.
float zr_RagdollHandler::impulseOf(std::string_view zone) {
    const auto has = [&](std::string_view word) { return zone.find(word) != std::string_view::npos; };
    if (has("Head")) return kHeadImpulse;
    if (has("Spine") || has("Hips")) return kBodyImpulse;
    if (has("UpLeg")) return kUpperLegImpulse;
    if (has("LeftLeg") || has("RightLeg")) return kLegImpulse;
    return kBodyImpulse;
}

void zr_RagdollHandler::onUpdate() {
    auto* hub = first_person::PlayerEventHub::of(object());
    if (!hub) return;
    auto* camera = object().root().getInChildren<first_person::PlayerCamera>();
    if (!isRagdollCreated && hub->Dead.isActive()) {
        // Set before the spawn, so a spawn that fails is not tried again every frame while the
        // player stays dead.
        isRagdollCreated = true;
        CreateRigidbodiesPose();
        auto* soldier = ragdoll_ ? ragdoll_->getInChildren<character::Soldier>() : nullptr;
        head_ = soldier ? soldier->bone(HeadBone) : nullptr;
        if (camera && hub->IsFirstPerson.get() && head_) {
            if (!deathView_) deathView_ = world().create("DeathView");
            const core::Vec3 ahead = first_person::CommonUtility::directionOf({0, hub->Rotation.get().y});
            // Taken once at death from the yaw alone, because onLateUpdate overwrites Rotation
            // from then on. With no pitch in it, deathViewBack moves the eye level and
            // deathViewHeight alone raises it.
            back_ = -ahead;
            camera->setDeathView(deathView_.get());
        }
    } else if (isRagdollCreated && !hub->Dead.isActive()) {
        isRagdollCreated = false;
        if (playerModelObject) playerModelObject->setActive(true);
        leaveBody();
    }
}

void zr_RagdollHandler::leaveBody() {
    // Clearing the head stops onLateUpdate from steering Rotation. The view object itself is kept
    // for the next death.
    head_ = nullptr;
    if (auto* camera = object().root().getInChildren<first_person::PlayerCamera>()) camera->setDeathView(nullptr);
}

void zr_RagdollHandler::onLateUpdate() {
    if (!isRagdollCreated || !head_ || !deathView_) return;
    auto* hub = first_person::PlayerEventHub::of(object());
    if (!hub) return;
    const core::Vec3 head = head_->position();
    const core::Vec3 eye = head + core::Vec3{0, deathViewHeight, 0} + back_ * deathViewBack;
    deathView_->setPosition(eye);
    // The look direction goes through the hub's Rotation, so the player's own rotation value
    // follows the body until leaveBody runs.
    hub->Rotation.set(first_person::CommonUtility::pitchYawOf(head - eye));
}

void zr_RagdollHandler::CreateRigidbodiesPose() {
    const auto spawned = character::spawn(world(), side.empty() ? state::GlobalVars.teamChoosed : side, nullptr,
                                          {.hitZones = false, .ragdollLayer = first_person::CollisionLayers::Ragdoll});
    // Leaving here keeps the living model visible, since it is hidden only further down.
    if (!spawned) return;
    // A body never shoves the living, who may stand where it fell.
    if (auto* physics = world().findSystem<physics::PhysicsWorld>())
        physics->setLayersCollide(first_person::CollisionLayers::Ragdoll, first_person::CollisionLayers::LocalPlayer,
                                  false);
    scene::Object& body = spawned->root;
    body.setName("PlayerRagdoll");
    body.setPosition(object().root().position());
    body.setRotation(object().root().rotation());
    ragdoll_ = body;
    // The body goes by this timer; reviving the player does not remove it.
    body.destroyAfter(CorpseSeconds);
    const core::Vec3 from = object().root().position();
    const core::Vec3 direction = glm::length(from) < kNoDirection ? core::Vec3{} : glm::normalize(from);
    // Dividing by mass turns the impulse into a change of speed, so a head hit pushes 140 / 80 =
    // 1.75 times as hard as a body hit.
    const core::Vec3 push = direction * (impulseOf(combat::HealthZonesList::zoneOf(object())) / BodyMass);
    // The body runs its animator in its first frame; then it takes the living body's pose bone by bone and falls
    // from it.
    character::Soldier* soldier = &spawned->soldier;
    character::Soldier* living = playerModelObject ? playerModelObject->getInChildren<character::Soldier>() : nullptr;
    std::vector<std::pair<core::Handle<scene::Object>, core::Handle<scene::Object>>> pose;
    if (living) {
        // Bones that the living model lacks are left out and keep the pose the animator gave them.
        for (const auto& [name, bone] : spawned->bones)
            if (scene::Object* from = living->bone(name); from && bone) pose.emplace_back(bone, from);
    }
    // Parents first, since each bone takes a place in the world and its children move with it.
    const auto depth = [](const scene::Object* object) {
        int levels = 0;
        for (; object; object = object->parent())
            ++levels;
        return levels;
    };
    // An object without a parent has depth 1 and its child 2, so ascending order puts parents
    // first.
    std::ranges::sort(pose, {}, [&](const auto& entry) { return depth(entry.first.get()); });
    if (playerModelObject) playerModelObject->setActive(false);
    // Everything is held by handle and tested again, as the body or a bone may be gone by the time
    // this runs. With an empty pose the body still falls, from its animator's pose.
    callAfter("fall", 0, [soldier = core::Handle<character::Soldier>(soldier), push, pose = std::move(pose)] {
        if (!soldier) return;
        for (const auto& [bone, from] : pose) {
            if (!bone || !from) continue;
            bone->setPosition(from->position());
            bone->setRotation(from->rotation());
        }
        soldier->becomeRagdoll(push);
    });
}

} // namespace scenes::match::player
