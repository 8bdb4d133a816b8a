/*
 * Replaces a thrown weapon with a pick-up after a delay. The wait for the player comes first, then
 * a timer calls replace(), which creates the pick-up, passes on skin and record, and destroys the
 * thrown object. In online play it also fills in the announced fields and sends them to the other
 * players.
 */
#include "combat/pickups/zr_Remover_modified.h"
#include "weapons/SkinOnGunThrowed.h"

#include "combat/pickups/GenerateUniqueID.h"
#include "combat/pickups/WeaponPickable.h"
#include "match/GlobalFindObjects.h"
#include "platform/first_person/GameplayFlags.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

// Lower bound for the delay: a `LifeTime` of 0 still waits 0.1 seconds.
constexpr float kShortestLife = 0.1f;
constexpr float kPickUpLift = 0.5f;
// Where the other players find the pick-up's template, followed by its name.
constexpr std::string_view kOnlinePickUpPath = "Prefabs/PickableWeapons/";

} // namespace

// The lifetime starts counting when the player is known, not when the weapon was thrown, so a late
// player prolongs it.
scene::Routine zr_Remover_modified::waitForPlayer() {
    co_await scene::until([] { return static_cast<bool>(match::GlobalFindObjects::playerGameObjectInst); });
    playerInst = match::GlobalFindObjects::playerGameObjectInst;
    timer_.start(*this, std::max(LifeTime, kShortestLife), [this] { replace(); });
}

void zr_Remover_modified::replace() {
    using first_person::GameplayFlags;
    const bool online = !state::GlobalVars.isSinglePlayer;
    // Single play creates the pick-up locally. Online, only the master with a known player does,
    // so that each device does not make its own; the others just lose the thrown weapon.
    const bool makes = !online || (GameplayFlags::IsMultiplayer && GameplayFlags::IsMaster && playerInst);
    if (InstantiateGameObjectOnRemove && makes) {
        scene::Object* holder = world().findByName("DroppedWeaponsHolder");
        scene::Object* pickUp = world().instantiate(
            InstantiateGameObjectOnRemove, object().position() + core::Vec3{0, kPickUpLift, 0}, core::Quat{}, holder);
        auto* pickable = pickUp ? pickUp->get<WeaponPickable>() : nullptr;
        if (pickable) pickable->setSkinOnThePickable(skinChoosedName, weaponURLonThePickable);
        // The pick-up looks like the weapon that lay there.
        if (auto* looks = pickUp ? pickUp->getInChildren<weapons::SkinOnGunThrowed>(scene::Inactive::Include) : nullptr)
            looks->setSkinOnThePickable(skinChoosedName, weaponURLonThePickable);
        // The fields are filled before the events below, which read the id, rounds, skin and path
        // from the pick-up.
        if (pickable && online) {
            pickable->ID = GenerateUniqueID::GetUniqueID();
            pickable->AmmoInWeapon = ammoInTheWeapon;
            pickable->AmmoInWeaponsMagazine = ammoInTheWeaponsMagazine;
            pickable->SkinName = skinChoosedName;
            pickable->weaponURLonThePickable = weaponURLonThePickable;
            const std::string& path = InstantiateGameObjectOnRemove.name;
            // Keeps what follows the last slash: "A/B/Rifle" ends in "Rifle". Without a slash,
            // rfind gives npos, adding 1 wraps it to 0 and the whole name is kept.
            pickable->WeaponNameAndPath = std::string{kOnlinePickUpPath} + path.substr(path.rfind('/') + 1);
            first_person::GlobalEventBus::send("RegisterPickupOnScene", pickUp);
            first_person::GlobalEventBus::send("TransmitPickUpItem", pickable->WeaponNameAndPath, pickUp,
                                               &playerInst->root(), pickable->ID, pickable->AmmoInWeapon,
                                               pickable->AmmoInWeaponsMagazine, pickable->SkinName,
                                               pickable->weaponURLonThePickable);
        }
    }
    // Reached in all cases, so the thrown weapon goes even when no pick-up was made.
    object().destroy();
}

} // namespace combat
