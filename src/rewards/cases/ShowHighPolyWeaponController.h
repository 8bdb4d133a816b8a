#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

namespace weapons {
class HighPolyWeaponVisual;
}

// The 3D weapon of the reveal and the preview: the menu model of a record, built under `weaponsHolder` the first
// time its model is asked for and kept, dressed in the record's skin, stickers and attachables, and framed to fill
// `frameLength` metres seen from its left side. Only the model asked for last is shown; the holder turns slowly
// about the up axis while the player does not drag it.
namespace rewards::cases {

class ShowHighPolyWeaponController : public scene::Behaviour {
public:
    core::Handle<scene::Object> weaponsHolder;
    float frameLength = 1.1f;        // Metres from muzzle to stock, or across a knife.
    float turnDegreesPerSecond = 24; // The slow turn of a weapon on show.

    weapons::HighPolyWeaponVisual* setAndReturnWeapon_3D_Object(const weapons::WeaponGenerated& weapon);

protected:
    void onUpdate() override;

private:
    struct Built {
        weapons::WeaponModel model;
        weapons::SubWeaponModel kind;
        core::Handle<weapons::HighPolyWeaponVisual> visual;
    };
    std::vector<Built> built_;
};

} // namespace rewards::cases
