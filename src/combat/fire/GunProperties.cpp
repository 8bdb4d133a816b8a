#include "combat/fire/GunProperties.h"

#include "combat/fire/WeaponFireControl.h"
#include "match/GlobalFindObjects.h"
#include "match/RootUI_Controller.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

// A jump's term lasts at most this long of real time, whatever became of its sequence.
constexpr float kLongestJumpSeconds = 2;
// The term dips to this share of its maximum in the middle of a jump.
constexpr float kJumpMiddleShare = 0.8f;

} // namespace

void GunProperties::onEnable() {
    hub_ = first_person::PlayerEventHub::of(object());
    motor_ = object().root().get<first_person::PlayerMotor>();
    shooter_ = object().get<WeaponFireControl>();
    state::GlobalVars.isAutoAimOn = true;
    state::GlobalVars.cameraPullNum = cameraPullFactor;
    if (motor_) motor_->MotorAcceleration = characterWalkingSpeed;
    if (match::GlobalFindObjects::RootUI_ControllerInst)
        showOnHud();
    else
        startRoutine(waitForHud());
    if (shooter_ && hub_) shooter_->ProjectileSpread = hub_->Zoom.isActive() ? defaultSpreadZoomed : defaultSpread;
    isZoomedAlready_ = hub_ && hub_->Zoom.isActive();
}

void GunProperties::showOnHud() {
    auto* root = match::GlobalFindObjects::RootUI_ControllerInst.get();
    if (!root) return;
    if (root->zoomButtonInst) root->zoomButtonInst->setActive(isWithZoom);
    if (hideBaseCrosshair)
        root->hideBaseCrosshair();
    else
        root->showBaseCrosshair();
}

scene::Routine GunProperties::waitForHud() {
    // The first weapon comes to hand before the fight's HUD is up (while the side is chosen); once it is, the scope
    // button and the crosshair follow the weapon in hand all the same.
    co_await scene::until([] { return static_cast<bool>(match::GlobalFindObjects::RootUI_ControllerInst); });
    showOnHud();
}

void GunProperties::onDisable() {
    if (shooter_) shooter_->ProjectileSpread = defaultSpread;
    // The firing term belongs to the weapon that fired; the next one starts at rest, walking at its own pace.
    clearFiringTerm();
}

void GunProperties::clearFiringTerm() {
    scene::stopRoutine(firing_);
    firingSpeadReached = 0;
    isPlayerFiring = false;
}

void GunProperties::onPhysicsStep() {
    if (!hub_) return;
    if (motor_)
        motor_->MotorAcceleration =
            characterWalkingSpeed -
            (firingSpeadReached > 0 ? characterWalkingSpeed * factor_characterWalkingSpeedWhenFiring : 0);
    if (!shooter_) return;
    const bool zoomed = hub_->Zoom.isActive();
    if (hub_->Jump.isActive() && !jump_) {
        jumpStartedTime_ = time().realNow();
        jump_ = startRoutine(jumpSequence(jumpingFactor, maxSpreadWhenJumping, kJumpMiddleShare, jump_));
        jumpingFactor = maxSpreadWhenJumping;
    } else if (!hub_->Jump.isActive() && jumpingFactor != 0 &&
               (!jump_ || time().realNow() - jumpStartedTime_ >= kLongestJumpSeconds)) {
        jumpingFactor = 0;
        scene::stopRoutine(jump_);
        jump_ = nullptr;
    }
    if (zoomed && !isZoomedAlready_)
        firingSpeadReached = firingSpeadReached <= 0 ? defaultSpreadZoomed : maxSpreadWhenFiringZoomed;
    // Scoping out ends the term that scoping in raised.
    if (!zoomed && isZoomedAlready_ && !firing_) firingSpeadReached = 0;
    isZoomedAlready_ = zoomed;

    shooter_->ProjectileSpread = spreadOf({.jumping = jumpingFactor,
                                           .firing = firingSpeadReached,
                                           .move = hub_->InputMoveVector.get(),
                                           .maxWalking = maxSpreadWhenWalking,
                                           .resting = zoomed ? defaultSpreadZoomed : defaultSpread,
                                           .crouchFactor = hub_->Crouch.isActive() ? crouchSpreadModifier : 1});
}

float GunProperties::spreadOf(const Terms& terms) {
    const float deflection = std::max(std::abs(terms.move.x), std::abs(terms.move.y));
    float spread = terms.jumping + terms.firing + deflection * terms.maxWalking;
    if (spread <= 0) spread = terms.resting;
    return spread * terms.crouchFactor;
}

bool GunProperties::isHolderZoomed() const { return hub_ && hub_->Zoom.isActive(); }

scene::Routine GunProperties::jumpSequence(float& factor, float maximum, float middleShare,
                                           scene::RoutineHandle& running) {
    co_await scene::seconds(0.2f);
    factor = middleShare * maximum;
    co_await scene::seconds(0.1f);
    factor = maximum;
    co_await scene::seconds(0.2f);
    factor = 0;
    running = nullptr;
}

scene::Routine GunProperties::firingSequence() {
    const float tap = shooter_ ? shooter_->ProjectileTapFiringRate : 0.1f;
    co_await scene::seconds(tap * 0.5f);
    firingSpeadReached = 0.6f * (hub_ && hub_->Zoom.isActive() ? maxSpreadWhenFiringZoomed : firingSpeadReached);
    co_await scene::seconds(tap * 0.65f);
    isPlayerFiring = false;
    firingSpeadReached = 0;
    firing_ = nullptr;
}

} // namespace combat
