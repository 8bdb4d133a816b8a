#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

#include <vector>

// The menus' 3D weapon: given a record it shows the model of the record's model and knife kind, hides the others,
// dresses it in the record's skin, stickers and attachables, and hands it back. The weapon editor, the case's weapon
// preview, the reveal of a won weapon and the rented-weapons showcase each keep one.
//
// A model is made under `weaponsHolder` the first time a record of its model and kind is shown, and kept: seen from
// its left side, the one that carries the stickers, muzzle to the right, centred and scaled so that its longer side
// spans `frameLength` metres, or less where a low view's `frameHeight` would be exceeded. A record whose model cannot
// be made gets none: the result is null and every model stays hidden. With `swayDegrees` above 0 the holder sways
// slowly about the up axis, so that the weapon shows its side and both ends without ever pointing at the viewer,
// starting side-on at each weapon shown.
namespace weapons {

class HighPolyWeaponVisual;

class ShowHighPolyWeaponController : public scene::Behaviour {
public:
    std::vector<core::Handle<HighPolyWeaponVisual>> listOfWeaponsHighPoly;
    core::Handle<scene::Object> weaponsHolder; // The component's own object when unset.
    float frameLength = 0.85f;                 // Metres from muzzle to stock, or across a knife.
    float frameHeight = 0;                     // The most metres from top to bottom; 0 leaves it to the length.
    float swayDegrees = 0;                     // Either way of side-on.
    float swaySeconds = 7;                     // For a whole sway there and back.

    HighPolyWeaponVisual* setAndReturnWeapon_3D_Object(const WeaponGenerated& weaponGeneratedInfo);

protected:
    void onUpdate() override;

private:
    scene::Object& holder();
    HighPolyWeaponVisual* build(WeaponModel model, SubWeaponModel kind);

    float shownFor_ = 0;
};

} // namespace weapons
