#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

// What a thrown weapon carries for the other players of online play: its rounds, its skin and its record. Single play
// keeps these on the thrown weapon's remover instead.
namespace combat {

class ThrowedWeaponController : public scene::Behaviour {
public:
    int AmmoInWeapon = 0;
    int AmmoInWeaponMagazine = 0;
    std::string SkinName;
    std::string WeaponURL;
};

} // namespace combat
