#pragma once

#include "combat/damage/zr_DamageInfo.h"
#include "platform/core/Handle.h"

// The local player's parts in one place for code that has only the player at hand: once its hub is set, the camera,
// motor, input relay, health, weapon selector, inventory, respawner, body animator and ragdoll found on the hub's
// object and below it. It can hurt the player and end the player's life from outside the shot road.
//
// Amounts are on the health scale where 1.0 is full health.
namespace first_person {
class ItemInventory;
class PlayerCamera;
class PlayerEventHub;
class PlayerInputRelay;
class PlayerMotor;
class WeaponSelector;
} // namespace first_person
namespace combat {
class PlayerDamageReceiver;
class qv_BodyAnimator;
class zr_PlayerRespawner_modified;
} // namespace combat

namespace scenes::match::player {

class zr_RagdollHandler;

struct LocalPlayer {
    static inline core::Handle<first_person::PlayerEventHub> EventHandler;
    static inline core::Handle<first_person::PlayerCamera> Camera;
    static inline core::Handle<first_person::PlayerMotor> Controller;
    static inline core::Handle<first_person::PlayerInputRelay> InputRelay;
    static inline core::Handle<combat::PlayerDamageReceiver> DamageHandler;
    static inline core::Handle<first_person::WeaponSelector> WeaponHandler;
    static inline core::Handle<first_person::ItemInventory> Inventory;
    static inline core::Handle<combat::zr_PlayerRespawner_modified> Respawner;
    static inline core::Handle<combat::qv_BodyAnimator> BodyAnimator;
    static inline core::Handle<zr_RagdollHandler> RagdollHandler;

    // Sets the hub and caches the parts around it; none clears them all.
    static void setEventHandler(first_person::PlayerEventHub* hub);

    // Hurts the player by the amount; the player's own bullets never do.
    static void Damage(float amount, scene::Object* source, combat::zr_DamageInfo::DamageType type);
    // Ends the player's life and flashes the HUD by the pain's intensity (0 or below clears the flash); nothing while
    // the player is already dead.
    static void Die(float painIntensity);
};

} // namespace scenes::match::player
