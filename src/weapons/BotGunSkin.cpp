/*
 * Chooses a bot gun's skin name and record, dresses the shown model after a delay, and turns the
 * gun into a pickup. The name and record are set at once and shared by both paths, so a gun
 * dropped before the delay ends still passes them to its pickup.
 */
#include "weapons/BotGunSkin.h"

#include "platform/scene/World.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/SetSkinOnBotGun.h"
#include "weapons/SkinOnGunThrowed.h"

namespace weapons {

void BotGunSkin::setSkinOnBotGun() {
    skinChoosedName = weaponToSpawnName + "_Basic_1";
    weaponURL = ReturnWeaponURLforCurrentWeapon::generateWeaponURLfromWeaponModel(modelOfWeapon);
    startRoutine(dressLater());
}

scene::Routine BotGunSkin::dressLater() {
    co_await scene::seconds(kDressDelay);
    // Checked after the wait, since the number may have changed meanwhile. The negative test comes
    // before the cast, which would turn -1 into a huge index.
    if (weaponToSpawnNum < 0 || static_cast<std::size_t>(weaponToSpawnNum) >= weaponModelsArr.size()) co_return;
    scene::Object* model = weaponModelsArr[static_cast<std::size_t>(weaponToSpawnNum)];
    if (SetSkinOnBotGun* dresser = model ? model->get<SetSkinOnBotGun>() : nullptr)
        dresser->setWeaponVisuals(weaponURL);
}

scene::Object* BotGunSkin::Drop() {
    scene::Object* made = nullptr;
    if (weaponToSpawnNum >= 0 && static_cast<std::size_t>(weaponToSpawnNum) < weaponsToSpawn.size() &&
        !weaponsToSpawn[static_cast<std::size_t>(weaponToSpawnNum)].empty()) {
        scene::Object* holder = world().findByName(kDroppedWeaponsHolder);
        if (!holder) holder = &world().create(kDroppedWeaponsHolder);
        const scene::Template& pickup = world().templateAt(weaponsToSpawn[static_cast<std::size_t>(weaponToSpawnNum)]);
        made = world().instantiate(pickup, holder);
        if (made) {
            made->setPosition(object().position());
            // The search includes inactive children, so a dresser on a hidden part is found too.
            if (auto* dresser = made->getInChildren<SkinOnGunThrowed>(scene::Inactive::Include))
                dresser->setSkinOnThePickable(skinChoosedName, weaponURL);
        }
    }
    // Runs even when no pickup was made. The pickup hangs under the holder, not under the gun, so
    // it outlasts this.
    object().destroy();
    return made;
}

} // namespace weapons
