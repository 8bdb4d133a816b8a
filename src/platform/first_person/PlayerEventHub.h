#pragma once

#include "platform/core/Math.h"
#include "platform/first_person/HubActivity.h"
#include "platform/first_person/HubAttempt.h"
#include "platform/first_person/HubMessage.h"
#include "platform/first_person/HubValue.h"
#include "platform/scene/Behaviour.h"

#include <optional>
#include <string>

// The player's switchboard: the activities, values, messages and attempts through which the motor, camera, weapons,
// inventory, touch controls and the game's combat code meet, so that none of them points at another. It sits on the
// player's root object; every part finds it there (`PlayerEventHub::of`).
//
// Health and armour are on the scale where 1.0 is full. Rotation is the view's (pitch, yaw) in degrees: a larger
// pitch looks down, and the camera keeps a pitch above 90 as value - 360.
namespace first_person {

using core::Vec2;
using core::Vec3;

// The hit that the HUD flashes red for: how much it took and, when known, where it came from.
struct DamageFlash {
    float damage = 0;
    std::optional<Vec3> from;
};

class PlayerEventHub : public scene::Behaviour {
public:
    PlayerEventHub();

    // The hub on the object's root, found from any part of the player.
    static PlayerEventHub* of(const scene::Object& object);

    // Activities.
    HubActivity Attack{"Attack"};
    HubActivity Reload{"Reload"};
    HubActivity Zoom{"Zoom"};
    HubActivity Crouch{"Crouch"};
    HubActivity Run{"Run"};
    HubActivity Jump{"Jump"};
    HubActivity Dead{"Dead"};
    HubActivity SetWeapon{"SetWeapon"}; // Started with the weapon index to wield; 0 puts the weapon away.
    HubActivity Climb{"Climb"};
    HubActivity Interact{"Interact"};
    HubActivity OutOfControl{"OutOfControl"};

    // By name, for content that names them; null for another name.
    HubActivity* activity(std::string_view name);

    // Values the hub keeps: written by the input relay and the damage code, read by everyone.
    HubValue<Vec2> InputMoveVector; // Each axis -1..1, x to the right, y forward.
    HubValue<bool> InputAllowGameplay;
    HubValue<bool> IsFirstPerson;
    HubValue<bool> IsLocal;

    // Values that parts provide.
    HubValue<Vec2> Rotation;  // The camera.
    HubValue<Vec3> Position;  // The motor: where the feet are; setting it moves the player there.
    HubValue<Vec3> Velocity;  // The motor, in m/s.
    HubValue<Vec3> LookPoint; // Where the view meets the world.
    HubValue<Vec3> HeadLookDirection;
    HubValue<float> BodyYaw;
    HubValue<float> Health;
    HubValue<float> Armor;
    HubValue<int> CurrentWeaponIndex; // The selector: 0 for none.
    HubValue<std::string> CurrentWeaponName;
    HubValue<bool> CurrentWeaponWielded;
    HubValue<int> CurrentWeaponType; // The slot kind: knife 0, pistol 1, heavy 2, thrown 3.
    HubValue<int> CurrentWeaponGrip;
    HubValue<int> CurrentWeaponAmmoCount;    // The inventory: rounds in the magazine.
    HubValue<int> CurrentWeaponMaxAmmoCount; // The magazine's size.
    HubValue<int> CurrentWeaponClipCount;    // Spare rounds carried for it.
    HubValue<float> CurrentWeaponReloadDuration;

    // Messages.
    HubMessage<std::optional<DamageFlash>> HUDDamageFlash; // None clears the flash.
    HubMessage<float> HeadImpact;                          // Degrees of head shake; the sign says which way.
    HubMessage<Vec3> ForceImpact;                          // A push, in m/s of velocity.
    HubMessage<> Stop;                                     // Stand still now, as after a respawn.
    HubMessage<float> FallImpact;                          // Landing speed, in units of 10 m/s.
    HubMessage<std::string> HUDText;

    // Attempts.
    HubAttempt DepleteAmmo;
    HubAttempt RefillCurrentWeapon;
    HubAttempt AutoReload;

    // Every part that bound anything here unbinds all of it at once.
    void unregister(const core::Tracked* part);

protected:
    void onUpdate() override;

private:
    HubActivity* activities_[11];
};

} // namespace first_person
