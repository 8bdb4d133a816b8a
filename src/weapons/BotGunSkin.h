#pragma once

#include "platform/scene/Behaviour.h"
#include "weapons/WeaponData.h"

namespace weapons {

// The dressing side of a bot's gun. The bots' gun carries one beside it and calls these two when the match gives the
// bot its weapon and when the bot dies.
//
// `setSkinOnBotGun` gives the gun the first Basic skin name of its weapon and a fresh Common record of its model, and
// dresses the shown model 1.5 s later with the record held then. `Drop` puts a dressed copy of the shown model's
// pickup template where the gun is, under the scene's "DroppedWeaponsHolder" (made when missing), and destroys the
// gun's own object.
class BotGunSkin : public scene::Behaviour {
public:
    std::vector<core::Handle<scene::Object>> weaponModelsArr; // Each with a SetSkinOnBotGun; one is shown.
    std::vector<std::string> weaponsToSpawn;                  // Pickup template paths, in the same order.
    int weaponToSpawnNum = 0;
    std::string weaponToSpawnName; // The weapon's name in the bots' weapon table, such as "AK47".
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    std::string skinChoosedName;
    std::string weaponURL;

    // Seconds between the bot getting its gun and the gun showing its skin.
    static constexpr float kDressDelay = 1.5f;
    static constexpr std::string_view kDroppedWeaponsHolder = "DroppedWeaponsHolder";

    void setSkinOnBotGun();

    // The pickup made, or null when the template is missing.
    scene::Object* Drop();

private:
    scene::Routine dressLater();
};

} // namespace weapons
