#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

#include <functional>

namespace weapons {
class HighPolyWeaponVisual;
}

namespace inventory {

// The preview stage's weapon models: given a record it shows the model of the record's model and knife kind, hides
// the others, dresses it and hands it back. Models are made the first time that they are asked for (`buildModel`,
// supplied by the stage), so that the stage costs nothing until a weapon is looked at. A record whose model cannot be
// made gets no model: the result is null and every model stays hidden.
class ShowHighPolyWeaponController : public scene::Behaviour {
public:
    std::vector<core::Handle<weapons::HighPolyWeaponVisual>> listOfWeaponsHighPoly;
    std::function<weapons::HighPolyWeaponVisual*(weapons::WeaponModel, weapons::SubWeaponModel)> buildModel;

    weapons::HighPolyWeaponVisual* setAndReturnWeapon_3D_Object(const weapons::WeaponGenerated& weaponGeneratedInfo);
    void hideAll();
};

} // namespace inventory
