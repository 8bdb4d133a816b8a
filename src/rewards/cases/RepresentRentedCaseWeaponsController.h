#pragma once

#include "rewards/cases/CaseShowcase.h"
#include "weapons/WeaponData.h"

#include <functional>

// The showcase of rentable weapons: the weapons of the rented case one after another in case order, or, while the
// player has a rented weapon, that weapon alone and still.
namespace rewards::cases {

class RepresentRentedCaseWeaponsController : public CaseShowcase {
public:
    std::function<void(const weapons::WeaponGenerated&)> showWeaponPicture; // The picture slot of the page.

    void createTheCard(int numInRentedCase);
    void showWeaponRented();

protected:
    void showNext() override;
    bool cycles() override;
    void onEnable() override;
};

} // namespace rewards::cases
