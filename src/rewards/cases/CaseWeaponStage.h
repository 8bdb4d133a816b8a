#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

namespace weapons {
class HighPolyWeaponVisual;
}

// The 3D weapon of the reveal and the preview: the menu model of a record, built under `weaponsHolder` the first
// time its model is asked for and kept, dressed in the record's skin, stickers and attachables, and framed to fill
// `frameLength` metres seen from its left side. Only the model asked for last is shown; the holder sways slowly
// about the up axis, so the weapon shows its whole side and both ends without ever pointing at the viewer.
namespace rewards::cases {

class CaseWeaponStage : public scene::Behaviour {
public:
    core::Handle<scene::Object> weaponsHolder;
    float frameLength = 0.85f; // Metres from muzzle to stock, or across a knife: in view from 4:3 to 21:9.
    float swayDegrees = 28;    // Either way of side-on.
    float swaySeconds = 7;     // For a whole sway there and back.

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
    float shownFor_ = 0;
};

} // namespace rewards::cases
