/*
 * Turns the state held in the player's hub into animator parameters once a frame, late in the
 * frame. Hub events reach it between frames and merely set flags, start timers or fire the reload
 * trigger; onLateUpdate then reads the hub, smooths the values and writes them out together. The
 * attack pose has its own path: the start of an attack raises `attacking_`, and a timer begun at
 * its stop lowers it again, so the pose outlives the shot. The top speeds found in onCreate are
 * the scale for the forward value, so they must be there before the first update.
 */
#include "combat/body/qv_BodyAnimator.h"

#include "combat/fire/WeaponFireControl.h"
#include "platform/animation/Animator.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>

namespace combat {
namespace {

// The body sits this far below the root, so that its feet meet the motor's capsule.
constexpr core::Vec3 kBodyOffset{0, -0.084f, 0};
// A player not yet placed waits here; its first yaw is taken once it leaves.
constexpr core::Vec3 kUnplaced{0, 1000, 0};
// Compared with the yaw change of a single frame, so the same turning speed counts more easily at
// a low frame rate.
constexpr float kTurnDegrees = 0.7f;
constexpr float kPitchRange = 90;
// Forward follows the velocity within a frame or two, the strafe within about a fifth of a second.
constexpr float kForwardResponse = 100;
// At 60 frames a second the strafe closes 5/60, about 8 percent, of the remaining gap per frame.
constexpr float kStrafeResponse = 5;
constexpr float kTouchDeadForward = 0.03f;
// A share of the top speed, not a speed: the velocity has already been divided when this is
// applied.
constexpr float kStill = 0.0001f;
constexpr float kMovingSpeed = 0.01f;
// Top speeds of a body whose motor is another device's.
constexpr float kRemoteWalk = 3.999999f, kRemoteRun = 10.08f, kRemoteCrouch = 1.44f;
constexpr float kAccelerationSeconds = 5;
constexpr float kAttackPoseSeconds = 0.5f;
// With a spawn delay of 1 s the throwing pose starts 0.7 s after the attack does.
constexpr float kThrowPoseShare = 0.7f;
constexpr int kThrownWeaponType = 3;
constexpr float kGroundProbeRadius = 0.4f, kGroundProbeLength = 1, kGroundProbeLift = 0.5f;

} // namespace

void qv_BodyAnimator::onCreate() {
    // Inactive objects are searched too, so the hub is found even if its object is switched on
    // later.
    m_Player = object().root().getInChildren<first_person::PlayerEventHub>(scene::Inactive::Include);
    m_Animator = object().get<animation::Animator>();
    // Has to follow the hub's look-up, because the choice between measured and fixed speeds reads
    // `IsLocal`.
    InitMaxSpeeds();
}

void qv_BodyAnimator::InitMaxSpeeds() {
    const auto* motor = object().root().getInChildren<first_person::PlayerMotor>(scene::Inactive::Include);
    // Without a hub, a local player or a motor the fixed speeds are used, so the divisor in
    // onLateUpdate has a sensible value in each case.
    if (m_Player && m_Player->IsLocal.get() && motor) {
        m_MaxWalkSpeed = motor->CalculateMaxSpeed("Default", kAccelerationSeconds);
        m_MaxRunSpeed = motor->CalculateMaxSpeed("Run", kAccelerationSeconds);
        m_MaxCrouchSpeed = motor->CalculateMaxSpeed("Crouch", kAccelerationSeconds);
    } else {
        m_MaxWalkSpeed = kRemoteWalk, m_MaxRunSpeed = kRemoteRun, m_MaxCrouchSpeed = kRemoteCrouch;
    }
}

void qv_BodyAnimator::onEnable() {
    if (!m_Player) return;
    first_person::PlayerEventHub& hub = *m_Player;
    hub.Attack.started.subscribe(this, [this] { OnStart_Attack(); });
    hub.Attack.stopped.subscribe(this, [this] { OnStop_Attack(); });
    hub.Reload.started.subscribe(this, [this] {
        if (m_Animator) m_Animator->setTrigger("StartReload");
    });
    // Death ends a lingering pose at once. `PlayerDamageReceiver::Die` stops the attack before it
    // starts `Dead`, so a timer begun by that stop is cut short here.
    hub.Dead.started.subscribe(this, [this] {
        if (m_AttackDoneTimer.isActive()) m_AttackDoneTimer.cancel(), attackDone();
    });
    hub.BodyYaw.provide(
        this, [this] { return object().eulerAngles().y; }, [this](float yaw) { m_BodyYaw = yaw; });
    hub.HeadLookDirection.provide(this, [this] { return headLookDirection(); });
}

void qv_BodyAnimator::onDisable() {
    // Both timers call back into this object, so neither may stay pending once it is disabled.
    m_AttackDoneTimer.cancel();
    throwPose_.cancel();
    if (m_Player) m_Player->unregister(this);
}

core::Vec3 qv_BodyAnimator::headLookDirection() {
    if (!m_Player || m_HeadLookBones.empty() || !m_HeadLookBones.front()) return {};
    // Made on the first request and then kept. As a child of the head bone it moves with the
    // animation, so the direction starts where the head is now.
    if (!m_HeadPoint) {
        scene::Object& point = m_HeadLookBones.front()->addChild("HeadPoint");
        const core::Vec2 view = m_Player->Rotation.get();
        point.setEulerAngles({view.x, view.y, 0});
        m_HeadPoint = point;
    }
    const core::Vec3 toward = m_Player->LookPoint.get() - m_HeadPoint->position();
    // A look point on top of the head has no direction; the zero vector is returned instead of
    // dividing by a length near 0.
    return glm::length(toward) <= 1e-5f ? core::Vec3{} : glm::normalize(toward);
}

void qv_BodyAnimator::OnStart_Attack() {
    if (!m_Player) return;
    if (m_Player->CurrentWeaponType.get() != kThrownWeaponType) {
        attacking_ = true;
        return;
    }
    // A thrown weapon shows its pose as the arm swings, shortly before the grenade leaves the hand.
    const auto* selector = object().root().getInChildren<first_person::WeaponSelector>(scene::Inactive::Include);
    const first_person::WeaponViewModel* weapon = selector ? selector->currentWeapon() : nullptr;
    const auto* shooter = weapon ? weapon->object().get<WeaponFireControl>() : nullptr;
    // Without a weapon in hand that has a fire control there is no delay to time the pose by, and
    // no pose is shown.
    if (!shooter) return;
    throwPose_.start(*this, kThrowPoseShare * shooter->ProjectileSpawnDelay, [this] {
        // A stop of the attack may already have started the half-second timer; left running, it
        // could end the pose just after it begins. OnStop_Attack starts it afresh from the swing.
        m_AttackDoneTimer.cancel();
        attacking_ = true;
        OnStop_Attack();
    });
}

// Keeps the pose for half a second after the attack: one that stops at 2.0 s is shown until 2.5 s.
void qv_BodyAnimator::OnStop_Attack() {
    m_AttackDoneTimer.start(*this, kAttackPoseSeconds, [this] { attackDone(); });
}

void qv_BodyAnimator::attackDone() {
    attacking_ = false;
    RefreshWeaponStates();
}

// Asks the hub again instead of assuming the attack is over, so an attack begun during the half
// second keeps the weapon's "Attack" state on.
void qv_BodyAnimator::RefreshWeaponStates() {
    const auto* selector = object().root().getInChildren<first_person::WeaponSelector>(scene::Inactive::Include);
    first_person::WeaponViewModel* weapon = selector ? selector->currentWeapon() : nullptr;
    if (!weapon || !m_Player) return;
    weapon->setState("Attack", m_Player->Attack.isActive());
    weapon->setState("Zoom", m_Player->Zoom.isActive());
}

bool qv_BodyAnimator::UpdateGrounding() {
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!physics) return false;
    // The ball's centre travels from 0.5 m above the object to 0.5 m below it, so with its radius
    // of 0.4 m it reaches ground down to 0.9 m below.
    const core::Vec3 from = object().position() + core::Vec3{0, kGroundProbeLift, 0};
    return physics
        ->sphereCast(from, kGroundProbeRadius, {0, -1, 0}, kGroundProbeLength,
                     {.layers = first_person::CollisionLayers::ExternalBlockers})
        .has_value();
}

void qv_BodyAnimator::onLateUpdate() {
    if (time().scale() == 0 || !m_Player) return;
    first_person::PlayerEventHub& hub = *m_Player;
    // Set anew each frame, so any shift of the body against its root, such as one from an
    // animation, does not add up.
    object().setLocalPosition(kBodyOffset);

    // The body's turn and the head's pitch.
    const core::Vec2 rotation = hub.Rotation.get();
    const core::Vec3 at = hub.Position.get();
    // Leaves before the first yaw is taken. The bound is on the squared distance, 1e-5 m, which in
    // practice means exactly the waiting spot.
    if (glm::dot(at - kUnplaced, at - kUnplaced) < 1e-10f) return;
    // The first yaw becomes the base of comparison; otherwise a player spawned facing 180 degrees
    // would show a turn of 180 in that frame. In these fields X holds the yaw and Y the pitch, the
    // reverse of `rotation`.
    if (!isLastBodyRotSet) lastBodyRotationX = rotation.y, isLastBodyRotSet = true;
    // Sums the pitch changes from 0 and clamps the sum: going from 0 to 30 and back to 20 gives
    // 30, then 20.
    if (rotation.x != lastBodyRotationY) {
        rotDistSum_Y = std::clamp(rotDistSum_Y + rotation.x - lastBodyRotationY, -kPitchRange, kPitchRange);
        lastBodyRotationY = rotation.x;
        turn_Y_degrees = rotDistSum_Y;
    }
    if (rotation.y == lastBodyRotationX) {
        isPlayerTurning = false;
    } else {
        // Not wrapped: a turn across north reads as a large turn the other way, as it always has.
        const float change = rotation.y - lastBodyRotationX;
        lastBodyRotationX = rotation.y;
        // The base moves with each change, so slow turns do not build up: 0.5 degrees a frame
        // never counts as turning, while 10 to 12 sets the direction to 1. The direction keeps its
        // last value when the turn ends; "IsTurning" tells whether it applies.
        isPlayerTurning = std::abs(change) > kTurnDegrees;
        if (change > kTurnDegrees) m_CurrentTurn = 1;
        if (change < -kTurnDegrees) m_CurrentTurn = -1;
    }

    // Speeds on the scale of the current pace's top speed.
    const float top = hub.Run.isActive() ? m_MaxRunSpeed : hub.Crouch.isActive() ? m_MaxCrouchSpeed : m_MaxWalkSpeed;
    // Velocity in the root's own axes as a share of top speed: 2 m/s ahead at a walking top of 4
    // gives z = 0.5. The lower bound on the divisor guards against a top speed of 0.
    core::Vec3 local = glm::inverse(object().root().rotation()) * hub.Velocity.get() / std::max(top, 1e-3f);
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(local[axis]) < kStill) local[axis] = 0;
    const float seconds = time().delta();
    // The share is clamped to 1 so a long frame cannot overshoot: at 60 frames a second 100/60
    // becomes 1 and the target is met at once, at 200 it is 0.5.
    m_CurrentForward += (local.z - m_CurrentForward) * std::clamp(seconds * kForwardResponse, 0.0f, 1.0f);
    if (first_person::InputRegistry::of(world()).controlType() == first_person::ControlType::Touch &&
        std::abs(m_CurrentForward) <= kTouchDeadForward)
        m_CurrentForward = 0;
    // The strafe follows the move stick and not the velocity, so it shows the intent even when a
    // wall holds the player.
    m_CurrentStrafe +=
        (hub.InputMoveVector.get().x - m_CurrentStrafe) * std::clamp(seconds * kStrafeResponse, 0.0f, 1.0f);

    // Comes after the smoothing, so the public values stay current on a body without an animator.
    if (!m_Animator) return;
    animation::Animator& animator = *m_Animator;
    const core::Vec3 velocity = hub.Velocity.get();
    animator.setBool("IsCrouching", hub.Crouch.isActive());
    animator.setInteger("WeaponType", hub.CurrentWeaponType.get());
    animator.setInteger("WeaponGrip", hub.CurrentWeaponGrip.get());
    animator.setBool("IsSettingWeapon", hub.SetWeapon.isActive());
    animator.setBool("IsReloading", hub.Reload.isActive());
    // Grounded here means that no jump is active; the probe in UpdateGrounding is not consulted.
    animator.setBool("IsGrounded", !hub.Jump.isActive());
    animator.setBool("IsMoving", std::hypot(velocity.x, velocity.z) > kMovingSpeed);
    animator.setBool("IsTurning", isPlayerTurning);
    animator.setFloat("AimX", 0);
    animator.setFloat("AimY", turn_Y_degrees);
    animator.setFloat("Turn", m_CurrentTurn);
    animator.setFloat("Forward", m_CurrentForward);
    animator.setFloat("Strafe", m_CurrentStrafe);
    // Looking at a pitch of 45 gives -0.5.
    animator.setFloat("Pitch", rotation.x / -kPitchRange);
    animator.setBool("IsAttacking", attacking_);
}

} // namespace combat
