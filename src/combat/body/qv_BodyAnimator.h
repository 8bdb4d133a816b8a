#pragma once

#include "platform/first_person/CallbackTimer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <vector>

// Drives the animator of a player's whole body, on the body's object below the player's root, from the player's hub:
// how fast it walks forward and sideways (normalised by the motor's top speeds), whether and which way it turns, the
// pitch of the head, crouching, reloading, switching weapons, jumping, attacking, and the kind and grip of the weapon
// in hand. It answers the hub's `BodyYaw` (the body's world yaw) and `HeadLookDirection` (from the head to the look
// point); the look point itself stays the camera's, which the shots aim at.
//
// Animator parameters: "IsCrouching", "WeaponType", "WeaponGrip", "IsSettingWeapon", "IsReloading", "IsGrounded",
// "IsMoving", "IsTurning", "AimX", "AimY", "Turn", "Forward", "Strafe", "Pitch" (the pitch over -90), "IsAttacking",
// and the trigger "StartReload". Angles are degrees; a turn is a yaw change above 0.7 degrees in a frame.
namespace first_person {
class PlayerEventHub;
}
namespace animation {
class Animator;
}

namespace combat {

class qv_BodyAnimator : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> m_HeadLookBones;

    float m_MaxWalkSpeed = 1, m_MaxRunSpeed = 1, m_MaxCrouchSpeed = 1;
    float m_CurrentForward = 0, m_CurrentStrafe = 0, m_CurrentTurn = 0;
    bool isPlayerTurning = false;
    float turn_Y_degrees = 0;

    void Footstep() {}
    // Whether solid ground lies under the body: a ball of 0.4 m cast 1 m down from half a metre above its feet.
    bool UpdateGrounding();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    void InitMaxSpeeds();
    void OnStart_Attack();
    void OnStop_Attack();
    void attackDone();
    void RefreshWeaponStates();
    core::Vec3 headLookDirection();

    core::Handle<first_person::PlayerEventHub> m_Player;
    core::Handle<animation::Animator> m_Animator;
    core::Handle<scene::Object> m_HeadPoint;
    first_person::CallbackTimer m_AttackDoneTimer;
    first_person::CallbackTimer throwPose_;
    bool attacking_ = false;
    float lastBodyRotationX = 0, lastBodyRotationY = 0, rotDistSum_Y = 0;
    bool isLastBodyRotSet = false;
    float m_BodyYaw = 0;
};

} // namespace combat
