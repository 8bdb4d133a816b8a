#pragma once

#include "rewards/CaseWithWeapons.h"
#include "rewards/cases/CaseWeaponPanel.h"

// The preview of one weapon of a case in place of the opening screen; it grants and draws nothing, and closing it
// brings the opening screen back with the same case.
namespace rewards::cases {

class SeeWeaponInCasePopUpController : public CaseWeaponPanel {
public:
    void showWeaponFromTheCase(int numInAllCasesArr, int weaponNumInTheCaseArr);
    void showWeaponFromTheSpecialOfferCase(const CaseWithWeapons& tempCase, int weaponNumInTheCaseArr);

protected:
    void closed() override;
};

} // namespace rewards::cases
