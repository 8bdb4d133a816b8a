/*
 * Turns presses of the scope button into a zoom level and, frame by frame, makes the view match
 * it. The press handler and the timed calls change zoomLevel and isZoomActive and stop the hub's
 * Zoom; onUpdate reads both and either raises the scope or takes it down through scopeDown.
 * Disabling ends the subscription and the timed calls before it restores the view, so no late call
 * can act on a gun that has been put away.
 */
#include "combat/weapons/SniperScript_SinglePlayer.h"

#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "match/GlobalFindObjects.h"
#include "match/RootUI_Controller.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using state::GlobalVars;

constexpr float kHeldStepSeconds = 0.5f;
constexpr float kBoltDropSeconds = 0.1f;
constexpr float kCrosshairHiddenAgainSeconds = 2;

match::RootUI_Controller* hudRoot() { return match::GlobalFindObjects::RootUI_ControllerInst.get(); }

} // namespace

void SniperScript_SinglePlayer::onEnable() {
    hub_ = first_person::PlayerEventHub::of(object());
    gun_ = object().get<first_person::WeaponViewModel>();
    camera_ = object().root().getInChildren<first_person::PlayerCamera>();
    // scopeDown returns the view to this value; without a camera BaseFOV keeps the value it had.
    if (camera_) BaseFOV = camera_->BaseFieldOfView;
    spawner_ = object().root().get<InstantiatePlayerWeapon>();
    zoomLevel = 0;
    isZoomActive = false;
    // The number in hand at enabling is remembered, and onUpdate drops the scope once the spawner
    // holds another.
    if (spawner_) weaponIndex = spawner_->lastWeaponIndex;
    if (!showBaseCrosshairAfterZoomOut)
        if (auto* root = hudRoot()) {
            root->hideBaseCrosshair();
            callAfter("hideBaseCrosshairAgain", kCrosshairHiddenAgainSeconds,
                      &SniperScript_SinglePlayer::hideBaseCrosshairAgain);
        }
    GlobalVars.ZoomButtonClickedEvent.subscribe(this, &SniperScript_SinglePlayer::ZoomButtonClickedEventDispatched);
}

void SniperScript_SinglePlayer::onDisable() {
    GlobalVars.ZoomButtonClickedEvent.unsubscribe(this);
    cancelAllCalls();
    scopeDown();
    if (hub_) hub_->Zoom.stop();
}

void SniperScript_SinglePlayer::hideBaseCrosshairAgain() {
    if (!showBaseCrosshairAfterZoomOut && object().isActive())
        if (auto* root = hudRoot()) root->hideBaseCrosshair();
}

// With two levels the presses go 0, 1, 2, 0, otherwise 0, 1, 0. The check of an earlier press is
// cancelled so that two quick presses leave a single check, half a second after the last one.
void SniperScript_SinglePlayer::ZoomButtonClickedEventDispatched() {
    if (hub_) hub_->Zoom.stop();
    cancelCalls("checkIsZoomHolded");
    zoomLevel = doubleZoomSniper ? (zoomLevel + 1) % 3 : (zoomLevel == 0 ? 1 : 0);
    isZoomActive = zoomLevel > 0;
    callAfter("checkIsZoomHolded", kHeldStepSeconds, &SniperScript_SinglePlayer::checkIsZoomHolded);
}

// The press handler queues this check again, so the steps go on until the button is found
// released.
void SniperScript_SinglePlayer::checkIsZoomHolded() {
    if (GlobalVars.isZoomButtonHolded) ZoomButtonClickedEventDispatched();
}

void SniperScript_SinglePlayer::stopZoom() {
    if (hub_) hub_->Zoom.stop();
    isZoomActive = false;
    zoomLevel = 0;
}

void SniperScript_SinglePlayer::scopeDown() {
    // The view and the gun are put back whether or not an overlay was ever shown.
    if (gun_ && gun_->weaponModel) gun_->weaponModel->setLocalScale({1, 1, 1});
    if (camera_) camera_->setRenderingFieldOfView(BaseFOV);
    // onUpdate comes here in each frame without zoom; the flag keeps the overlay from being hidden
    // again each time.
    if (scopeShown_)
        if (auto* root = hudRoot()) root->hideSniperCrosshair(showBaseCrosshairAfterZoomOut);
    scopeShown_ = false;
}

void SniperScript_SinglePlayer::onUpdate() {
    if (!hub_ || !gun_) return;
    const bool reloading = gun_->stateEnabled("Reload") || gun_->stateEnabled("Reload2") || hub_->Reload.isActive();
    const bool sameWeapon = !spawner_ || weaponIndex == spawner_->lastWeaponIndex;
    if (isZoomActive && !reloading && sameWeapon && zoomLevel >= 1) {
        if (!hub_->Zoom.isActive()) hub_->Zoom.tryStart();
        if (gun_->weaponModel) gun_->weaponModel->setLocalScale({0, 0, 0});
        if (!scopeShown_)
            if (auto* root = hudRoot()) root->showSniperCrosshair(showBaseCrosshairAfterZoomOut);
        scopeShown_ = true;
        if (camera_) camera_->setRenderingFieldOfView(zoomLevel == 2 ? xFOV_2 : xFOV);
    } else {
        if (hub_->Zoom.isActive()) hub_->Zoom.stop();
        isZoomActive = false;
        scopeDown();
    }
    // Attack can stay active over several frames, and the pending test keeps that to one queued
    // drop.
    if (isZoomActive && reloadAfterShot && hub_->Attack.isActive() && !isCallPending("stopZoom"))
        callAfter("stopZoom", kBoltDropSeconds, &SniperScript_SinglePlayer::stopZoom);
}

} // namespace combat
