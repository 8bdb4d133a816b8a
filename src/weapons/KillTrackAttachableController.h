#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace render {
class TextMesh;
}

namespace weapons {

class CreateVisualWeaponFromData;

// The kill tracker on a first-person weapon: its screen shows the kills of the weapon in hand, six digits at least.
// In a single-player match the count is not kept, so it shows "******"; on a picked-up or base weapon, which has no
// count of its own, it shows "ERROR". The rented weapon shows its own record's kills.
class KillTrackAttachableController : public scene::Behaviour {
public:
    core::Handle<scene::Object> WeaponHolderObject; // The model object with the weapon's dresser.
    core::Handle<render::TextMesh> killTrackTextKills;

    // The text for a count, such as "000042".
    static std::string killsText(int kills);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void show(const std::string& text);

    core::Handle<CreateVisualWeaponFromData> CreateVisualWeaponFromDataInst;
};

} // namespace weapons
