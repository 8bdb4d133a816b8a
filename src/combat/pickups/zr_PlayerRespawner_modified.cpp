/*
 * Adapts the general respawner to the player. The base class handles the respawn itself, and the
 * overrides here decide whether a death leads to one, then carry the resulting `Placement` into
 * the player's event hub. Reset joins placing, stopping and rearming, while placeWithoutRespawn
 * does the placing alone. Health and armor are read from the damage receiver on demand, so no copy
 * is kept here.
 */
#include "combat/pickups/zr_PlayerRespawner_modified.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "match/RepresentPlayerInventory.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using state::GlobalVars;

// fmod keeps the sign of its input, so negative remainders are shifted up: -30 becomes 330, and
// 390 becomes 30.
float positiveDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

void zr_PlayerRespawner_modified::onEnable() {
    zr_Respawner::onEnable();
    hub_ = first_person::PlayerEventHub::of(object());
}

void zr_PlayerRespawner_modified::onStart() {
    // A scene without a match manager has nobody to place the player; the player places itself.
    if (!world().findByName("SpawnManager")) PickSpawnPoint();
}

// In any other mode a death starts nothing here, and the player stays down until something else
// places it.
void zr_PlayerRespawner_modified::Die() {
    if (const auto* menus = match::zr_VexaMobileDemo::ofScene(); menus && menus->gameHasEnded) return;
    const std::string& mode = GlobalVars.gameModeChoosed;
    if (mode == "DeathMatch" || mode == "GunGame" || mode == "DefuseBomb") zr_Respawner::Die();
}

void zr_PlayerRespawner_modified::Respawn() {
    // The tag is restored before the base respawn, so the steps that follow already see the
    // player's side.
    if (isSinglePlayer) object().setTag(GlobalVars.teamChoosed);
    zr_Respawner::Respawn();
}

void zr_PlayerRespawner_modified::place() {
    if (!hub_) return;
    hub_->Position.set(Placement.position);
    const core::Vec3 euler = core::toEuler(Placement.rotation);
    // The view takes pitch and yaw; any roll in the placement is dropped.
    hub_->Rotation.set({positiveDegrees(euler.x), positiveDegrees(euler.y)});
}

void zr_PlayerRespawner_modified::Reset() {
    // While game time is stopped the whole reset is skipped, not put off.
    if (time().scale() <= 0 || !hub_) return;
    place();
    hub_->Stop.send();
    ResetInventory();
}

void zr_PlayerRespawner_modified::ResetInventory() {
    if (auto* weapons = object().get<InstantiatePlayerWeapon>()) weapons->InstantiateDeafaultWeapon();
    if (!isSinglePlayer)
        if (auto* weapons = object().get<InstantiatePlayerWeapon>(); weapons && weapons->InventoryRepresentationInst)
            weapons->InventoryRepresentationInst->ResetInventory();
}

void zr_PlayerRespawner_modified::placeWithoutRespawn() {
    zr_Respawner::placeWithoutRespawn();
    // Runs after the base step because place() reads `Placement`.
    place();
}

void zr_PlayerRespawner_modified::PickSpawnPointWithoutReset() { PickSpawnPointWithoutRespawn(); }

void zr_PlayerRespawner_modified::setSpawnPointTag(std::string_view tag) {
    SpawnPointTag = tag;
    // Naming a tag also switches the mode, so a later pick goes by spawn points.
    m_SpawnMode = SpawnMode::SpawnPoint;
}

float zr_PlayerRespawner_modified::CurrentHealth() const {
    const auto* health = object().get<PlayerDamageReceiver>();
    // A player without a receiver reads as zero health, which isDown() takes as down.
    return health ? health->CurrentHealth : 0;
}

float zr_PlayerRespawner_modified::CurrentArmor() const {
    const auto* health = object().get<PlayerDamageReceiver>();
    return health ? health->CurrentArmor : 0;
}

void zr_PlayerRespawner_modified::setCurrentArmor(float armor) {
    if (auto* health = object().get<PlayerDamageReceiver>()) health->CurrentArmor = armor;
}

} // namespace combat
