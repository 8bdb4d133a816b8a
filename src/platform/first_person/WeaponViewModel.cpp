/*
 * Places a held weapon each frame and plays its wield, flash and shell effects. `Wield` and
 * `UnWield` set a flag and start the animation; `onLateUpdate` then moves `lowered_` toward it and
 * switches the object off at the bottom. State presets build up `pose_`, kicks feed two springs,
 * and the last step adds these to sway and bob for the model's final pose.
 */
#include "platform/first_person/WeaponViewModel.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"

namespace first_person {
namespace {

constexpr float kKickStiffness = 260;
constexpr float kKickDamping = 22;

// Where a lowered weapon sits: down and tipped, out of the view.
const core::Vec3 kLoweredPosition{0, -0.35f, -0.05f};
// The "ReWield" preset adds this pose in full, while `onLateUpdate` blends it in by how far the
// weapon is lowered.
const core::Vec3 kLoweredRotation{35, 0, 0};

// Spent cases fly out to the right and up, and lie for a while.
constexpr float kShellSpeed = 2.2f;
constexpr float kShellLife = 3;

} // namespace

WeaponViewModel::WeaponViewModel() {
    for (const std::string_view state : {"Reload", "Reload2", "ReWield", "Attack", "Zoom"})
        declareState(state);
    // Presets are offsets from the default pose, and a scale left out stays 1 and changes nothing.
    presets["Reload"] = {.position = {0, -0.05f, 0}, .rotation = {10, 0, -25}, .bobScale = 0.5f};
    presets["Reload2"] = {.position = {0, -0.03f, 0}, .rotation = {-5, 0, -10}, .bobScale = 0.5f};
    presets["ReWield"] = {.position = kLoweredPosition, .rotation = kLoweredRotation};
    presets["Attack"] = {.bobScale = 0.3f};
    presets["Zoom"] = {.position = {-0.18f, 0.04f, -0.05f}, .bobScale = 0.15f, .swayScale = 0.2f};
}

// This overwrites the pose, so it has to run before the presets that add to it.
void WeaponViewModel::applyDefaultPreset() { pose_ = defaultPose; }

void WeaponViewModel::applyPreset(std::string_view state) {
    const auto found = presets.find(state);
    if (found == presets.end()) return;
    // Active states stack: offsets add and scales multiply, so "Attack" with "Zoom" keeps 0.3 *
    // 0.15 = 0.045 of the bob. A state without a preset leaves the pose as it is.
    pose_.position += found->second.position;
    pose_.rotation += found->second.rotation;
    pose_.bobScale *= found->second.bobScale;
    pose_.swayScale *= found->second.swayScale;
}

void WeaponViewModel::onEnable() {
    hub_ = PlayerEventHub::of(object());
    refresh();
}

void WeaponViewModel::onDisable() {
    // The next raise starts from the bottom, and forgetting the last rotation keeps a turn made in
    // the meantime from swinging the weapon.
    wielded_ = false;
    lowered_ = 1;
    hasLastRotation_ = false;
}

void WeaponViewModel::Wield() {
    wielded_ = true;
    object().setActive(true);
    refresh();
    const int wieldCount = static_cast<int>(AnimationsWieldArr.size());
    // One draw picks both the animation and the sound, so entries at the same index belong
    // together. Without a list the index is 0, which pairs `AnimationWield` with the first sound.
    const int drawn = wieldCount > 0 ? core::random().range(0, wieldCount) : 0;
    scene::Object& model = weaponModel ? *weaponModel : object();
    if (auto* animator = model.getInChildren<animation::Animator>()) {
        const std::string& state =
            wieldCount > 0 ? AnimationsWieldArr[static_cast<std::size_t>(drawn)] : AnimationWield;
        if (!state.empty() && animator->hasState(state)) animator->crossFade(state, 0.05f);
    }
    // The sound list may be shorter than the animation list: with three animations and two sounds,
    // index 2 plays no sound.
    if (drawn < static_cast<int>(SoundsWieldArr.size())) {
        if (auto* audio = object().getInChildren<audio::AudioSource>())
            audio->playOneShot(SoundsWieldArr[static_cast<std::size_t>(drawn)]);
    }
}

void WeaponViewModel::UnWield() {
    // The object stays active so that the lowering can be seen; `onLateUpdate` switches it off at
    // the bottom.
    wielded_ = false;
    scene::Object& model = weaponModel ? *weaponModel : object();
    if (auto* animator = model.getInChildren<animation::Animator>();
        animator && !AnimationUnWield.empty() && animator->hasState(AnimationUnWield))
        animator->crossFade(AnimationUnWield, 0.05f);
}

void WeaponViewModel::Kick(core::Vec3 position, core::Vec3 rotation) {
    // The impulse adds to the velocity already there, so quick shots build on each other. A
    // position of 0.01 adds 0.3.
    kickPosition_.velocity += position * 30.0f;
    kickRotation_.velocity += rotation * 30.0f;
}

void WeaponViewModel::ShowMuzzleFlash() {
    if (muzzleFlash) {
        muzzleFlash->setActive(true);
        // A flash during a flash starts the time again, so rapid fire keeps the object showing.
        flashLeft_ = muzzleFlashSeconds;
    }
}

void WeaponViewModel::EjectShell() {
    scene::Object& from = shellPoint ? *shellPoint : object();
    // The case is a small brass body in the world, thrown to the right of the view.
    scene::Object& shell = world().build("Shell", [&](scene::Object& object) {
        object.setPosition(from.position());
        object.setRotation(from.rotation());
        object.setLayer(CollisionLayers::Debris);
        auto& renderer = object.add<render::MeshRenderer>();
        // The mesh and the material are made once, at the first shell, and shared by the later
        // ones.
        static const render::MeshPtr mesh = std::make_shared<render::Mesh>(render::shapes::cylinder(0.006f, 0.022f, 8));
        static const render::MaterialPtr brass = [] {
            auto material = std::make_shared<render::Material>();
            material->color = core::Color::fromHex(0xD9A441);
            material->specular = 0.8f;
            return material;
        }();
        renderer.setMesh(mesh);
        renderer.setSharedMaterial(brass);
        object.add<physics::BoxCollider>(core::Vec3{0.012f, 0.022f, 0.012f});
        object.add<physics::RigidBody>(0.01f);
    });
    if (auto* body = shell.get<physics::RigidBody>()) {
        // That is 2.2 to the right and 1.32 up, along the axes of the shell point.
        const core::Vec3 out = from.right() * kShellSpeed + from.up() * (kShellSpeed * 0.6f);
        // The player's own velocity is added, so a case thrown on the run does not fall behind the
        // weapon.
        body->setVelocity(out + (hub_ ? hub_->Velocity.get() : core::Vec3{}));
        body->setAngularVelocity({0, 0, 720});
    }
    shell.destroyAfter(kShellLife);
}

void WeaponViewModel::onLateUpdate() {
    const float seconds = time().delta();
    // The time is counted down inside the condition, so the flash is switched off once, in the
    // frame that reaches zero.
    if (flashLeft_ > 0 && (flashLeft_ -= seconds) <= 0 && muzzleFlash) muzzleFlash->setActive(false);

    // Wielding raises the weapon from below; putting it away lowers it and then switches it off.
    const float rate = wieldDuration > 0 ? seconds / wieldDuration : 1;
    // At 0.25 s, a frame of 0.05 s moves this by 0.2, so a full raise takes five frames. A change
    // of mind halfway goes on from the present height, and a duration of 0 gets there in one
    // frame.
    lowered_ = std::clamp(lowered_ + (wielded_ ? -rate : rate), 0.0f, 1.0f);
    if (!wielded_ && lowered_ >= 1) {
        object().setActive(false);
        return;
    }

    kickPosition_.step(seconds, kKickStiffness, kKickDamping);
    kickRotation_.step(seconds, kKickStiffness, kKickDamping);

    // Sway: the weapon trails the turn of the view and catches up.
    const core::Vec2 rotation = hub_ ? hub_->Rotation.get() : core::Vec2{};
    core::Vec2 turned;
    // The first frame after enabling has nothing to compare with, so the turn stays zero and the
    // weapon does not jerk.
    if (hasLastRotation_) {
        turned = {CommonUtility::signedAngle(rotation.x - lastRotation_.x),
                  CommonUtility::signedAngle(rotation.y - lastRotation_.y)};
    }
    lastRotation_ = rotation;
    hasLastRotation_ = true;
    // The target is opposite to the turn. At 0.35, a turn of 10 degrees gives 3.5, and one of 20
    // would give 7 but is held to 4. A still view gives 0, which brings the weapon back to the
    // middle.
    const core::Vec2 swayTarget = glm::clamp(-turned * swayDegreesPerDegree, core::Vec2{-maxSway}, core::Vec2{maxSway});
    sway_ += (swayTarget - sway_) * CommonUtility::frameShare(0.9999f, seconds);

    // Bob: a figure of eight with the steps, fading in with the pace on the ground.
    const core::Vec3 velocity = hub_ ? hub_->Velocity.get() : core::Vec3{};
    const float pace = glm::length(core::Vec2{velocity.x, velocity.z});
    const bool airborne = hub_ && hub_->Jump.isActive();
    // The bob is full from a pace of 4, and a pace of 2 gives half. In a jump the target is 0, so
    // the bob fades out rather than stopping dead.
    const float weightTarget = airborne ? 0 : core::clamp01(pace / 4);
    bobWeight_ += (weightTarget - bobWeight_) * CommonUtility::frameShare(0.999f, seconds);
    // The phase grows with distance, not time, so the bob keeps step at any pace: one metre adds
    // 0.55 of a full turn.
    bobPhase_ += pace * bobStepsPerMetre * seconds * 2 * core::kPi;
    const float bob = bobMetres * bobWeight_ * pose_.bobScale;
    // Half the phase drives both axes. The absolute value makes the weapon dip twice for each
    // swing from side to side and back, and never rise above its rest height.
    const core::Vec3 bobOffset{std::cos(bobPhase_ * 0.5f) * bob, -std::abs(std::sin(bobPhase_ * 0.5f)) * bob, 0};

    // Squaring softens the arrival at the top: at half way down only a quarter of the lowered pose
    // shows.
    const float down = lowered_ * lowered_;
    const core::Vec3 position =
        restPosition + pose_.position + bobOffset + kickPosition_.offset + kLoweredPosition * down;
    // Sideways sway also rolls the weapon by half as much the other way, and the pose's
    // `swayScale` damps all three angles.
    const core::Vec3 angles = restRotation + pose_.rotation + rotationOffset + kickRotation_.offset +
                              kLoweredRotation * down + core::Vec3{sway_.x, sway_.y, -sway_.y * 0.5f} * pose_.swayScale;
    scene::Object& model = weaponModel ? *weaponModel : object();
    // Without a separate model this object is moved itself; otherwise its own pose is left alone.
    if (&model == &object()) {
        object().setLocalPosition(position);
        object().setLocalEulerAngles(angles);
    } else {
        model.setLocalPosition(position);
        model.setLocalRotation(core::fromEuler(angles));
    }
}

} // namespace first_person
