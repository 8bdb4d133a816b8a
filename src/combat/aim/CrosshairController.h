#pragma once

#include "match/CrosshairControl.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <functional>
#include <unordered_map>

// The crosshair's aim help on a touch screen. Each frame it picks the enemy in front of the player's camera (a ball
// swept along the view, as wide as the player's aim-assist setting `GlobalVars::autoAimSensitivityValue`), keeps it
// tracked while nothing blocks the view of it, says when the middle of the view lies on an enemy (the HUD draws the
// crosshair red then, one frame late), and, while the tracked enemy moves, turns the view a little toward the middle
// of its collider through the hub's `Rotation`. The pull is strong while the look axes are still and 1/200 as strong,
// on every twentieth pass only, while the player looks around. Half a second into an attack the pull stops, until
// three quarters of a second after the attack ends.
//
// It also shows and hides the base crosshair (`baseCrosshair`) and the sniper scope's picture (`CrosshairSniper`) for
// the weapons and the scope, through the HUD root; while the scope is up the base crosshair shows only if the scope
// asked for it. Climbing and the player's `Zoom` hide the base crosshair while they last. Every tenth frame the scope's
// picture is told whether the player walks (its animator's "isPlayerWalking"), and in its walking loop it bobs at the
// pace of the move stick.
//
// It reads the player's hub and camera from the match's look-ups (`match::GlobalFindObjects`), and registers itself
// there as the crosshair. Distances are metres, angles degrees.
namespace animation {
class Animator;
}

namespace physics {
class Collider;
struct CastFilter;
} // namespace physics
namespace first_person {
class PlayerEventHub;
}

namespace combat {

class CrosshairController : public scene::Behaviour, public match::CrosshairControl {
public:
    scene::LayerMask EnemyMask;
    bool AssistedTargeting = true;
    float turnOffAutoAimAfterSeconds = 0.5f;
    // Which crosshair shows; the pull acts only while one does.
    bool isBaseActive = true;
    bool isSniperActive = false;
    bool showBaseCrossAfterZoomOut = false;
    // Which bodies count as enemies, by the root of the collider that was met: such as those of the other side. All
    // do when it is not set. Hit zones on `EnemyMask` may be triggers.
    std::function<bool(const scene::Object& root)> counts;
    core::Handle<scene::Object> baseCrosshair;
    core::Handle<scene::Object> CrosshairSniper;
    // The scope overlay's animator: "isPlayerWalking" switches it into its walking loop "SniperWalkingLoop" on layer
    // 0, whose pace follows the move stick; it is looked up on the overlay once it is there.
    core::Handle<animation::Animator> crosshairSniperAnimatorInst;

    CrosshairController();

    bool TrackingEnemy() const { return m_Tracking; }
    scene::Object* trackedEnemy() const { return m_CurrentTrackedEnemy.get(); }
    // Whether the crosshair shows the enemy highlight now.
    bool highlighted() const { return lookingInsideEnemyLastTime; }

    void showBaseCrossHair(bool isActivated) override;
    void showSniperCrossHair(bool isActivated, bool showBaseCross) override;
    void DisplayCrosshair(bool val) { showBaseCrossHair(val); }
    void OnStart_Climb() { DisplayCrosshair(false); }
    void OnStop_Climb() { DisplayCrosshair(true); }
    void OnStart_Zoom() { DisplayCrosshair(false); }
    void OnStop_Zoom() { DisplayCrosshair(true); }

    virtual void HandleCrosshairColor();
    virtual void TrackEnemy();
    void OnStart_Attack();
    void OnStop_Attack();
    void startAutoAim();
    void stopAutoAim();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    bool canAssist() const;
    void checkEnemy();
    void pull(float fraction);
    scene::Object* enemyOf(physics::Collider* collider);
    scene::LayerMask viewBlockers() const;
    physics::CastFilter enemies() const;
    void checkSniperWalking();

    std::unordered_map<const physics::Collider*, core::Handle<scene::Object>> m_Enemies;
    core::Handle<scene::Object> m_CurrentTrackedEnemy;
    core::Vec3 currentTrackedEnemyLastPosition{};
    bool m_Tracking = false;
    bool lookingInsideEnemy = false;
    bool lookingInsideEnemyLastTime = false;
    int counterAutoAim = 0;
    int countedFrames = 0;
    core::Handle<first_person::PlayerEventHub> boundHub_;
};

} // namespace combat
