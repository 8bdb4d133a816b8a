/*
 * Works out one weapon button's marks each time it is enabled, once the catalogue is found. The
 * bar comes from the catalogue's counts, the badge and icon from the player's state, and all match
 * by the weapon's name inside a skin's name.
 */
#include "blueprints/skins/WeaponButton_CheckForNewSkin.h"

#include "blueprints/BlueprintDataClass.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <algorithm>

namespace blueprints::skins {

float WeaponButton_CheckForNewSkin::calculatePercentageOfSkinsWon() {
    // Reset on each call, or repeated enabling would add the counts up.
    skinsWon = 0;
    totalSkinsToWin = 0;
    if (!blueprintDataClassInst || nameOfWeapon.empty()) return 0;
    for (const Blueprint_Class tier : kTiers)
        for (const Blueprint& blueprint : blueprintDataClassInst->fullList(tier))
            if (blueprint.UniqueNameOfTheBlueprint.find(nameOfWeapon) != std::string::npos) {
                // Copies are summed, not finished skins: 3 of 10 and 10 of 10 give 13 / 20 = 0.65.
                skinsWon += blueprint.blueprintsCollected;
                totalSkinsToWin += blueprint.numOfBlueprintsToCollect;
            }
    if (totalSkinsToWin <= 0) return 0;
    return static_cast<float>(skinsWon) / static_cast<float>(totalSkinsToWin);
}

void WeaponButton_CheckForNewSkin::onEnable() { startRoutine(checkOnceFound()); }

scene::Routine WeaponButton_CheckForNewSkin::checkOnceFound() {
    co_await scene::untilFound(blueprintDataClassInst);
    const float share = calculatePercentageOfSkinsWon();
    if (fillBarImage) {
        fillBarImage->setFillAmount(std::clamp(share, 0.0f, 1.0f));
        if (share >= 1) fillBarImage->setColor(core::Color{0, 1, 0, 1});
    }
    const auto contains = [&](const std::string& name) { return name.find(nameOfWeapon) != std::string::npos; };
    if (exclamationMarkInst) {
        exclamationMarkInst->setActive(false);
        // An empty name is found in every string, so without this test a button without a weapon
        // would be marked for any new skin.
        exclamationMarkInst->setActive(!nameOfWeapon.empty() &&
                                       std::ranges::any_of(state::GlobalVars.skinsNewlyUnlockedArr, contains));
    }
    if (craftingThisWeaponIcon)
        craftingThisWeaponIcon->setActive(!nameOfWeapon.empty() && contains(state::GlobalVars.craftingBlueprintName));
}

} // namespace blueprints::skins
