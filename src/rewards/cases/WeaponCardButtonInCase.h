#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponData.h"

#include <functional>

// One weapon of a case on the opening screen: its tier's card, model and skin names, its chance in percent, and a
// press that opens its 3D preview in place of the opening screen.
namespace rewards::cases {

class WeaponCardButtonInCase : public scene::Behaviour {
public:
    core::Handle<ui::Text> weaponModelNameText, weaponSkinNameText, winPercentageTxt;
    std::function<void(const weapons::WeaponGenerated&)> showWeaponLook; // The template's picture and tier colour.

    int numInAllCasesList = 0;
    int numInAllWeaponsInCaseArr = 0;
    float percentageToWinFromThatCase = 0;

    void createTheCard(int numInAllCases, int numInAllWeaponsInCase, float percentToWin);
    void onWeaponCardClicked();
};

} // namespace rewards::cases
