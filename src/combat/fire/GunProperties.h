#pragma once

#include "combat/fire/SpreadTerms.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"

namespace first_person {
class PlayerEventHub;
class PlayerMotor;
} // namespace first_person

// A first-person weapon's spread, beside its shooter: the half-width in degrees of each bullet's random deviation,
// added up from moving, jumping and firing, the resting value when they add up to nothing, halved while crouching.
// While the firing term is raised the player walks at half pace. When the weapon comes up it shows the HUD's scope
// button for a weapon with a scope and shows or hides the base crosshair.
namespace combat {

class WeaponFireControl;

class GunProperties : public SpreadTerms {
public:
    bool isWithZoom = false;
    bool hideBaseCrosshair = false;
    float characterWalkingSpeed = 0.18f;
    float factor_characterWalkingSpeedWhenFiring = 0.5f;
    float cameraPullFactor = -0.003f;

    // The spread of the terms, in degrees: jump + firing + the stick's larger deflection (0..1) times the walking
    // maximum, or the resting value when that adds up to nothing; then times the crouch factor.
    struct Terms {
        float jumping = 0;
        float firing = 0;
        core::Vec2 move{};
        float maxWalking = 0;
        float resting = 0;
        float crouchFactor = 1;
    };
    static float spreadOf(const Terms& terms);
    // A jump's term over time: the maximum at once, `middleShare` of it after 0.2 s, the maximum again 0.1 s later
    // and nothing 0.2 s after that, when `running` is cleared. Run by the component that owns both references.
    static scene::Routine jumpSequence(float& factor, float maximum, float middleShare, scene::RoutineHandle& running);

protected:
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;
    bool isHolderZoomed() const override;
    scene::Routine firingSequence() override;

private:
    void clearFiringTerm();
    // The scope button and the base crosshair for this weapon, on the HUD registered now.
    void showOnHud();
    scene::Routine waitForHud();

    core::Handle<first_person::PlayerEventHub> hub_;
    core::Handle<first_person::PlayerMotor> motor_;
    core::Handle<WeaponFireControl> shooter_;
    scene::RoutineHandle jump_;
    float jumpStartedTime_ = 0;
    bool isZoomedAlready_ = false;
};

} // namespace combat
