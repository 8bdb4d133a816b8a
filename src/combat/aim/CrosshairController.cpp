/*
 * Finds the enemy near the middle of the view, reports whether the player looks straight at one,
 * and gently turns the view after a moving target. Each frame `checkEnemy` picks
 * `m_CurrentTrackedEnemy`, then `TrackEnemy` confirms or drops it and may call `pull`, which
 * writes the new rotation to the player's event hub. Attack events start timers that switch the
 * pull off during long fire and on again later. The crosshair and scope overlay state is kept here
 * as well, and the pull needs one of the two active.
 */
#include "combat/aim/CrosshairController.h"

#include "match/GlobalFindObjects.h"
#include "match/RootUI_Controller.h"
#include "platform/animation/Animator.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using first_person::CollisionLayers;
using state::GlobalVars;

// How far the enemy check and the straight view test reach.
// The scope overlay's walking check: every tenth frame, a move vector this small (squared) standing still, and the
// overlay's pace outside its walking loop.
constexpr int kWalkingCheckFrames = 10;
constexpr float kStill = 1e-10f;
constexpr float kSniperIdleSpeed = 0.8f;
// Limits the ball cast that picks a target; the shorter distance below limits the ray that tells
// whether the player looks straight at an enemy.
constexpr float kCheckDistance = 300;
constexpr float kViewDistance = 100;
// A wider ball finds how near the enemy is; nearer than this the view is never pulled, so a close fight stays the
// player's own.
constexpr float kNearRadius = 2;
constexpr float kNearestPulled = 1.5f;
// While the look axes move, the pull acts on one pass in twenty at 1/200 of its strength.
constexpr int kPassCycle = 100;
constexpr int kLookingPassEvery = 20;
// Shares are per second and are multiplied by the frame's time: at 60 frames a second a still view
// turns 2 / 60, about 3.3%, of the remaining angle in a frame.
constexpr float kStillShare = 2;
constexpr float kLookingShare = 0.01f;
// The pull resumes this much later than it stopped.
constexpr float kResumeFactor = 1.5f;
// Below this squared length a position counts as none, and two positions as the same.
constexpr float kSame = 1e-10f;

// These names identify the two delayed calls, so that each attack event can cancel the opposite
// one.
constexpr std::string_view kStart = "startAutoAim";
constexpr std::string_view kStop = "stopAutoAim";

// A missing hub counts as not dead, so code that needs the hub has to test for it separately.
bool dead() {
    const auto* hub = match::GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    return hub && hub->Dead.isActive();
}

float squared(core::Vec3 v) { return glm::dot(v, v); }

} // namespace

CrosshairController::CrosshairController() : EnemyMask(scene::layerMask(CollisionLayers::Enemy)) {}

physics::CastFilter CrosshairController::enemies() const {
    return {.layers = EnemyMask, .triggers = physics::Triggers::Hit};
}

// Layers that hide an enemy from the eye. Enemies are left out so that the target doesn't block
// itself, and zones, triggers, ragdolls and player bodies so that they don't count as walls.
scene::LayerMask CrosshairController::viewBlockers() const {
    scene::LayerMask mask = scene::kAllLayers & ~EnemyMask;
    for (int layer : {CollisionLayers::BombPlantedDefuseZoneLayer, CollisionLayers::BombZoneLayer,
                      CollisionLayers::SpectatorPlayer, CollisionLayers::Ragdoll, CollisionLayers::RemotePlayer,
                      CollisionLayers::Trigger, CollisionLayers::LocalPlayer})
        mask &= ~scene::layerMask(layer);
    return mask;
}

void CrosshairController::onEnable() {
    match::GlobalFindObjects::CrosshairControllerInst = this;
    first_person::GlobalEventBus::answer<bool>("Tracking Enemy", this, &CrosshairController::TrackingEnemy);
    first_person::GlobalEventBus::subscribe<bool>("Display Crosshair", this, &CrosshairController::DisplayCrosshair);
    if (auto* root = object().get<match::RootUI_Controller>()) {
        root->CrosshairControllerInst = this;
        root->crosshairOwner = this;
    }
}

void CrosshairController::onDisable() {
    first_person::GlobalEventBus::unsubscribe("Tracking Enemy", this);
    first_person::GlobalEventBus::unsubscribe("Display Crosshair", this);
    if (boundHub_) boundHub_->unregister(this);
    // Clearing the hub makes the next `onUpdate` after enabling see a change and subscribe again.
    boundHub_ = nullptr;
    countedFrames = 0;
}

void CrosshairController::onDestroy() {
    // Another controller may have registered itself since; its entry must stay.
    if (match::GlobalFindObjects::CrosshairControllerInst.get() == this)
        match::GlobalFindObjects::CrosshairControllerInst = nullptr;
}

// Remembers the object of each collider met. The optional `counts` filter is asked again on each
// call, with the object's root, so a known collider can stop or start counting as an enemy.
scene::Object* CrosshairController::enemyOf(physics::Collider* collider) {
    if (!collider) return nullptr;
    auto [entry, added] = m_Enemies.try_emplace(collider, &collider->object());
    scene::Object* enemy = entry->second.get();
    return enemy && counts && !counts(enemy->root()) ? nullptr : enemy;
}

// The camera is part of the test because callers use it without checking once this returns true.
bool CrosshairController::canAssist() const {
    return !dead() && !GlobalVars.thePlayerIsFlashed && GlobalVars.isAutoAimOn &&
           match::GlobalFindObjects::zr_FPCameraInst;
}

void CrosshairController::onUpdate() {
    // The player may be built after the HUD, or built again; the attack timers follow the hub of the moment.
    auto* hub = match::GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    if (hub != boundHub_.get()) {
        if (boundHub_) boundHub_->unregister(this);
        boundHub_ = hub;
        if (hub) {
            hub->Attack.started.subscribe(this, [this] { OnStart_Attack(); });
            hub->Attack.stopped.subscribe(this, [this] { OnStop_Attack(); });
            // Climbing and the scope take the crosshair away, and give it back when they end.
            hub->Climb.started.subscribe(this, [this] { OnStart_Climb(); });
            hub->Climb.stopped.subscribe(this, [this] { OnStop_Climb(); });
            hub->Zoom.started.subscribe(this, [this] { OnStart_Zoom(); });
            hub->Zoom.stopped.subscribe(this, [this] { OnStop_Zoom(); });
        }
    }
    checkEnemy();
    // Must run before `TrackEnemy`, which resets `lookingInsideEnemy`; this step takes over the
    // value left by the previous frame.
    HandleCrosshairColor();
    TrackEnemy();
    // The walking check is light on the frames: the first one and every tenth after it.
    if (countedFrames % kWalkingCheckFrames == 0) {
        checkSniperWalking();
        countedFrames = 0;
    }
    ++countedFrames;
}

void CrosshairController::showBaseCrossHair(bool isActivated) {
    // While the scope overlay is active the base crosshair shows only if the overlay was set with
    // `showBaseCross`. A refused request is not remembered, so when the scope ends the overlay
    // must be turned off before the base is asked for again.
    isBaseActive = isActivated && (!isSniperActive || showBaseCrossAfterZoomOut);
    if (baseCrosshair) baseCrosshair->setActive(isBaseActive);
}

void CrosshairController::showSniperCrossHair(bool isActivated, bool showBaseCross) {
    isSniperActive = isActivated;
    showBaseCrossAfterZoomOut = showBaseCross;
    if (CrosshairSniper) CrosshairSniper->setActive(isActivated);
}

void CrosshairController::checkSniperWalking() {
    // Looked up on first need and kept, since the overlay may not be assigned yet.
    if (!crosshairSniperAnimatorInst && CrosshairSniper)
        crosshairSniperAnimatorInst = CrosshairSniper->get<animation::Animator>();
    const auto* hub = match::GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    if (!hub) return;
    const core::Vec2 move = hub->InputMoveVector.get();
    if (!CrosshairSniper || !CrosshairSniper->isActiveSelf() || !crosshairSniperAnimatorInst) return;
    animation::Animator& animator = *crosshairSniperAnimatorInst;
    if (glm::dot(move, move) < kStill) {
        animator.setBool("isPlayerWalking", false);
        animator.speed = kSniperIdleSpeed;
        return;
    }
    animator.setBool("isPlayerWalking", true);
    // In the walking loop the pace follows the larger axis, so a move of (-0.3, 0.6) plays at 0.6.
    // Until the animator has reached that loop, the idle pace is used.
    animator.speed = animator.currentState(0).isName("SniperWalkingLoop") ? std::max(std::abs(move.x), std::abs(move.y))
                                                                          : kSniperIdleSpeed;
}

void CrosshairController::checkEnemy() {
    if (!canAssist()) return;
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!physics) return;
    const scene::Object& eye = match::GlobalFindObjects::zr_FPCameraInst->object();
    const auto hit = physics->sphereCast(eye.position(), GlobalVars.autoAimSensitivityValue, eye.forward(),
                                         kCheckDistance, enemies());
    // A miss keeps the present target; `TrackEnemy` is the one that drops it when its own cast no
    // longer meets it.
    if (!hit) return;
    scene::Object* candidate = enemyOf(hit->collider);
    if (!candidate) return;
    const bool blocked =
        physics->linecast(eye.position(), candidate->position(), {.layers = viewBlockers()}).has_value();
    // An enemy behind cover clears the target at once, even if another enemy was being tracked.
    m_CurrentTrackedEnemy = blocked ? nullptr : candidate;
}

void CrosshairController::HandleCrosshairColor() {
    // The HUD reads `highlighted`, which so follows the previous frame's tracking.
    lookingInsideEnemyLastTime = lookingInsideEnemy;
}

void CrosshairController::TrackEnemy() {
    // Both flags fall first, so each early return below leaves the state as not tracking.
    lookingInsideEnemy = false;
    m_Tracking = false;
    auto* hub = match::GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!hub || !match::GlobalFindObjects::playerGameObjectInst || !m_CurrentTrackedEnemy || !canAssist() || !physics)
        return;
    const scene::Object& eye = match::GlobalFindObjects::zr_FPCameraInst->object();
    const core::Vec3 from = eye.position(), along = eye.forward();
    const float radius = GlobalVars.autoAimSensitivityValue;
    const auto straight = physics->raycast(from, along, kViewDistance, enemies());
    // Any counted enemy on the ray will do here, not just the tracked one.
    const bool onEnemy = straight && enemyOf(straight->collider);
    for (const physics::Hit& hit : physics->sphereCastAll(from, radius, along, physics::kUnlimited, enemies())) {
        // The cast returns whatever enemies lie along the view; only hits on the tracked object
        // matter.
        if (enemyOf(hit.collider) != m_CurrentTrackedEnemy.get()) continue;
        lookingInsideEnemy = onEnemy;
        m_Tracking = true;
        // A view already on an enemy needs no help, and a radius of zero switches the pull off.
        // The target is kept in both cases.
        if (radius <= 0 || onEnemy) return;
        const auto near = physics->sphereCast(from, kNearRadius, along, physics::kUnlimited, enemies());
        // When the wide ball meets nothing the distance is taken as 0, which also means no pull.
        if ((near ? near->distance : 0.0f) < kNearestPulled) return;
        if (AssistedTargeting && (isSniperActive || isBaseActive)) {
            auto& input = first_person::InputRegistry::of(world());
            const bool still = input.axis("Mouse X") == 0 && input.axis("Mouse Y") == 0;
            const float seconds = time().delta();
            if (still)
                pull(kStillShare * seconds);
            else if (counterAutoAim % kLookingPassEvery == 0)
                pull(kLookingShare * seconds);
            // Counts passes whether or not they pulled. With the look axes moving, passes 0, 20,
            // 40, 60 and 80 of each hundred act.
            counterAutoAim = (counterAutoAim + 1) % kPassCycle;
        }
    }
    // The cast no longer meets the target. The stored position goes too, so that movement is
    // measured afresh for the next one.
    if (!m_Tracking) {
        m_CurrentTrackedEnemy = nullptr;
        currentTrackedEnemyLastPosition = {};
    }
}

// Turns the view by `fraction` of the angle toward the target. The caller has already made sure of
// the target, the camera and the hub.
void CrosshairController::pull(float fraction) {
    scene::Object& root = m_CurrentTrackedEnemy->root();
    // The first call for a target only records its position: the comparison below then finds no
    // movement and returns, so pulling starts with a later call at the earliest.
    if (squared(currentTrackedEnemyLastPosition) < kSame) currentTrackedEnemyLastPosition = root.position();
    // An enemy that stands still is never pulled toward: the help follows movement, it does not aim for the player.
    if (squared(root.position() - currentTrackedEnemyLastPosition) < kSame) return;
    currentTrackedEnemyLastPosition = root.position();
    const auto* collider = m_CurrentTrackedEnemy->get<physics::Collider>();
    const scene::Object& eye = match::GlobalFindObjects::zr_FPCameraInst->object();
    const core::Vec3 centre = collider ? collider->bounds().centre() : m_CurrentTrackedEnemy->position();
    const core::Vec3 toward = centre - eye.position();
    // An offset of almost no length has no direction and can't be normalised.
    if (squared(toward) < kSame) return;
    // With the target 30 degrees off and a fraction of 1 / 30, the view turns by 1 degree.
    const core::Vec3 turned = core::slerp(eye.forward(), glm::normalize(toward), fraction);
    auto* hub = match::GlobalFindObjects::playerFPPlayerEventHandlerInst.get();
    hub->Rotation.set(first_person::CommonUtility::pitchYawOf(turned));
}

void CrosshairController::OnStart_Attack() {
    // A restart still pending from the last burst would otherwise switch the pull on in the middle
    // of this one.
    cancelCalls(kStart);
    callAfter(kStop, turnOffAutoAimAfterSeconds, &CrosshairController::stopAutoAim);
}

void CrosshairController::OnStop_Attack() {
    // A burst that ends before the delay never switches the pull off. With a delay of 2 seconds, a
    // longer burst loses it after 2 and regains it 3 seconds after firing ends.
    cancelCalls(kStop);
    callAfter(kStart, kResumeFactor * turnOffAutoAimAfterSeconds, &CrosshairController::startAutoAim);
}

void CrosshairController::startAutoAim() {
    cancelCalls(kStop);
    AssistedTargeting = true;
}

// Stops only the pull; finding the target and the highlight go on.
void CrosshairController::stopAutoAim() { AssistedTargeting = false; }

} // namespace combat
