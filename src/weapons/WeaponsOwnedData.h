#pragma once

#include "platform/scene/Behaviour.h"
#include "state/Links.h"
#include "weapons/WeaponData.h"

namespace weapons {

// The player's weapons as the game sees them: the rented one, and the stored ones in stored order followed by one
// base weapon a Base catalogue entry, rebuilt from `GlobalVars` by `loadAllWeaponsOwned`. Kept across scenes; a
// second copy destroys itself.
//
// A stored weapon that the catalogue does not know stays in the list and is saved as it was read, but is never the
// chosen one, so that it comes back whole once the catalogue has it again.
class WeaponsOwnedData : public scene::Behaviour, public state::OwnedWeaponsStore {
public:
    WeaponGenerated weaponRented;
    std::vector<WeaponGenerated> weaponsOwnedList;

    static WeaponsOwnedData* Instance();

    void loadAllWeaponsOwned() override;
    void loadDefaultWeapons();

    state::StoredRecords storedWeapons() override;
    void creditKill(std::string_view weaponURL) override;

protected:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace weapons
