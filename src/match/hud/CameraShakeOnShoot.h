#pragma once

#include "platform/scene/Behaviour.h"

#include <array>
#include <map>
#include <string>

// A shake of the player's camera for each weapon, kept beside the camera and told which weapon is in hand by the
// `OnEnableWeaponScript` under each weapon. The table names each weapon's object followed by "Transform"; its four
// numbers are the shake's strength in degrees, its frequency in Hz, its length in seconds and its recovery in
// seconds. The shake itself is not played: `cameraShakeStart` and `cameraShakeStop` leave the camera as it is, so
// that firing moves the view by the weapon's recoil alone.
namespace first_person {
class PlayerCamera;
}

namespace match {

class CameraShakeOnShoot : public scene::Behaviour {
public:
    using Shake = std::array<float, 4>;

    core::Handle<first_person::PlayerCamera> cameraInst;
    std::string weaponSelected; // The name of the weapon object now enabled.
    std::map<std::string, Shake, std::less<>> WeaponsShakeData;

    void cameraShakeStart() {}
    void cameraShakeStop() {}

protected:
    void onStart() override;
};

} // namespace match
