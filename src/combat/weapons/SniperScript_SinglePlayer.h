#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace first_person {
class PlayerCamera;
class PlayerEventHub;
class WeaponViewModel;
} // namespace first_person

// A scoped rifle's scope: each press of the scope button steps it through its levels (off and one level, or off,
// first and second), holding the button steps every half second. While it is up the player's `Zoom` runs, the gun
// in hand is hidden, the sniper overlay shows and the view narrows. A reload, a change of weapon or, on a bolt
// action, a shot takes it down; the view and the gun are always put back.
namespace combat {

class InstantiatePlayerWeapon;

class SniperScript_SinglePlayer : public scene::Behaviour {
public:
    float xFOV = 30;
    float xFOV_2 = 15;
    bool doubleZoomSniper = false;
    bool reloadAfterShot = false;
    bool showBaseCrosshairAfterZoomOut = false;
    float BaseFOV = 60;
    int weaponIndex = 0;
    int zoomLevel = 0;
    bool isZoomActive = false;

    void ZoomButtonClickedEventDispatched();
    // Targets of the timed calls by the same names: a held button steps on, a bolt-action shot drops the scope, and
    // the base crosshair stays hidden. Starting the zoom again has nothing to do; its pending calls are cancelled.
    void checkIsZoomHolded();
    void stopZoom();
    void hideBaseCrosshairAgain();
    void startZoomAgain() {}

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void scopeDown();

    core::Handle<first_person::PlayerEventHub> hub_;
    core::Handle<first_person::WeaponViewModel> gun_;
    core::Handle<first_person::PlayerCamera> camera_;
    core::Handle<InstantiatePlayerWeapon> spawner_;
    bool scopeShown_ = false;
};

} // namespace combat
