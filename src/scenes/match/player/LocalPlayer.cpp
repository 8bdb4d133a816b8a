/*
 * Keeps static handles to one player's components and passes damage and death on to them.
 * setEventHandler fills the handles from the hub's object and replaces the whole set on each call;
 * Damage and Die do nothing while the handle they need is empty.
 */
#include "scenes/match/player/LocalPlayer.h"

#include "combat/body/qv_BodyAnimator.h"
#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/pickups/zr_PlayerRespawner_modified.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/first_person/WeaponSelector.h"
#include "scenes/match/player/zr_RagdollHandler.h"

namespace scenes::match::player {

void LocalPlayer::setEventHandler(first_person::PlayerEventHub* hub) {
    EventHandler = hub;
    scene::Object* player = hub ? &hub->object() : nullptr;
    // Searches by the handle's own type, switched-off objects included; a null hub empties the
    // handle. A part added after this call stays unknown until the next one.
    const auto find = [player]<class T>(core::Handle<T>& part) {
        part = player ? player->getInChildren<T>(scene::Inactive::Include) : nullptr;
    };
    find(Camera);
    find(Controller);
    find(InputRelay);
    find(DamageHandler);
    find(WeaponHandler);
    find(Inventory);
    find(Respawner);
    find(BodyAnimator);
    find(RagdollHandler);
}

void LocalPlayer::Damage(float amount, scene::Object* source, combat::zr_DamageInfo::DamageType type) {
    if (!DamageHandler) return;
    // A null source never counts as the player's own, and the player's own damage of another type
    // still goes through.
    const bool ownBullet = type == combat::zr_DamageInfo::DamageType::Bullet && source &&
                           &source->root() == &DamageHandler->object().root();
    if (ownBullet) return;
    DamageHandler->Damage(combat::zr_DamageInfo{amount, source, type, "Body", 100});
}

void LocalPlayer::Die(float painIntensity) {
    // Returning while Dead is active keeps a second call from sending "Die" again or changing the
    // flash.
    if (!EventHandler || EventHandler->Dead.isActive()) return;
    EventHandler->object().send("Die");
    if (painIntensity <= 0)
        EventHandler->HUDDamageFlash.send(std::nullopt);
    else
        EventHandler->HUDDamageFlash.send(first_person::DamageFlash{painIntensity, std::nullopt});
}

} // namespace scenes::match::player
