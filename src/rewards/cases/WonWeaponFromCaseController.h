#pragma once

#include "platform/ui/Button.h"
#include "rewards/cases/CaseWeaponPanel.h"

// The reveal of a weapon won from a case: the weapon turning in its skin, its name and attachables, and the reward
// effect "Weapon Unlocked!" in its tier's colours. Showing it grants the weapon (`grantWonWeapon`) and saves. Its
// close button works once the case's animation has ended, and leads back to the case list.
namespace rewards::cases {

class WonWeaponFromCaseController : public CaseWeaponPanel {
public:
    core::Handle<ui::Button> closeButtonInst;
    std::string winEffectPrefab;

    void winWeaponFromTheCase(int numInAllCasesArr, int weaponNumInTheCaseArr);
    void activateCloseButton();

protected:
    void closed() override;
};

} // namespace rewards::cases
