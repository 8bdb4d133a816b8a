#include "combat/pickups/zr_PlayerRespawner_modified.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "match/RepresentPlayerInventory.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using state::GlobalVars;

float positiveDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

void zr_PlayerRespawner_modified::onEnable() { hub_ = first_person::PlayerEventHub::of(object()); }

void zr_PlayerRespawner_modified::onStart() {
    // A scene without a match manager has nobody to place the player; the player places itself.
    if (!world().findByName("SpawnManager")) PickSpawnPoint();
}

void zr_PlayerRespawner_modified::Die() {
    const std::string& mode = GlobalVars.gameModeChoosed;
    if (mode == "DeathMatch" || mode == "GunGame" || mode == "DefuseBomb") zr_Respawner::Die();
}

void zr_PlayerRespawner_modified::Respawn() {
    if (isSinglePlayer) object().setTag(GlobalVars.teamChoosed);
    zr_Respawner::Respawn();
}

void zr_PlayerRespawner_modified::place() {
    if (!hub_) return;
    hub_->Position.set(Placement.position);
    const core::Vec3 euler = core::toEuler(Placement.rotation);
    hub_->Rotation.set({positiveDegrees(euler.x), positiveDegrees(euler.y)});
}

void zr_PlayerRespawner_modified::Reset() {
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
    place();
}

void zr_PlayerRespawner_modified::PickSpawnPointWithoutReset() { PickSpawnPointWithoutRespawn(); }

} // namespace combat
