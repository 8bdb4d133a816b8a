#pragma once

#include "platform/scene/Behaviour.h"

// Sits on an object under each first-person weapon object and, whenever the weapon is brought into the hands (its
// object enabled), tells the `CameraShakeOnShoot` two levels up which weapon that is: the name of its parent. The
// camera itself ("FPSCamera") names no weapon.
namespace match {

class OnEnableWeaponScript : public scene::Behaviour {
protected:
    void onEnable() override;
};

} // namespace match
