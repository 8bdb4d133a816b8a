/*
 * Passes the bot's pose to the animator and, on death, swaps the animation for physics. `show`
 * remembers the values it last sent, and the late update bends the aiming bone from that memory.
 * Once `becomeRagdoll` has run, every operation here returns without effect.
 */
#include "platform/bots/BotModel.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace bots {
namespace {

// Parameters change the state machine only when they move this much, which keeps their lookups few.
constexpr float kSpeedStep = 0.1f;
constexpr float kStrafeStep = 0.1f;
constexpr float kPitchStep = 1.0f;

} // namespace

void BotModel::onCreate() {
    if (!animator) animator = object().get<animation::Animator>();
}

void BotModel::show(const BotPose& pose) {
    animation::Animator* clips = animator.get();
    if (!clips || ragdolled_) return;
    // Compared with the last value sent, not the last frame's, so slow changes add up: after 2.0,
    // a speed of 2.06 is held back and 2.12 is sent.
    if (std::abs(pose.speed - shown_.speed) >= kSpeedStep) {
        shown_.speed = pose.speed;
        clips->setFloat("Speed", pose.speed);
    }
    if (std::abs(pose.strafe - shown_.strafe) >= kStrafeStep) {
        shown_.strafe = pose.strafe;
        clips->setFloat("Strafe", pose.strafe);
    }
    if (std::abs(pose.aimPitch - shown_.aimPitch) >= kPitchStep) {
        shown_.aimPitch = pose.aimPitch;
        clips->setFloat("AimPitch", pose.aimPitch);
    }
    if (pose.crouch != shown_.crouch) {
        shown_.crouch = pose.crouch;
        clips->setBool("Crouch", pose.crouch);
    }
}

void BotModel::fire() {
    if (animation::Animator* clips = animator.get(); clips && !ragdolled_) clips->setTrigger("Fire");
}

void BotModel::reload() {
    if (animation::Animator* clips = animator.get(); clips && !ragdolled_) clips->setTrigger("Reload");
}

void BotModel::onLateUpdate() {
    if (ragdolled_) return;
    // Negated because the pose counts up as positive: 10 degrees up becomes -10 about x. The bone
    // moves in the same steps of at least one degree as the parameter.
    if (scene::Object* bone = aimBone.get()) bone->setLocalEulerAngles({-shown_.aimPitch, 0, 0});
}

void BotModel::becomeRagdoll(core::Vec3 push) {
    if (ragdolled_) return;
    ragdolled_ = true;
    if (animation::Animator* clips = animator.get()) {
        clips->setBool("Dead", true);
        // Removed at once, before the ragdoll is built, so that clips and physics do not both
        // drive the limbs.
        clips->destroyBehaviourNow();
    }
    physics::buildRagdoll(object(), ragdoll, ragdollLayer);
    constexpr float kPushMetresPerSecond = 2.5f;
    // A zero push has no direction, and normalizing it would give NaN velocities. Otherwise only
    // the direction counts: a shooter 3 m or 30 m away gives each body the same 2.5 m/s.
    if (glm::length(push) > 0) {
        for (physics::RigidBody* body : object().getAllInChildren<physics::RigidBody>())
            body->setVelocity(glm::normalize(push) * kPushMetresPerSecond);
    }
}

} // namespace bots
