#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/World.h"

#include <string>
#include <vector>

// The local player of a match or a range, in one call: the first-person rig (motor, camera, view-model camera, weapon
// holder, inventory), one weapon object per in-match number, the carried ones dressed with their first-person models
// and armed with fire control, spread, recoil, reloader and scope from their tuning, the damage receiver with death
// accounting, the respawner, the fall as a ragdoll with the death camera on its head, the carousel and the slots strip
// ("Inventory"), and the touch and key actions that select, drop and swap weapons.
//
// The combat templates go into the registry first (`registerCombatTemplates`): the pooled bullet, each gun's thrown
// copy and pick-up, the health kit, and the grenade's blast; the player registers its guns' ammunition
// ("Match/Ammo/NAME") itself.
namespace combat {
class BulletPooling;
}

namespace scenes::match::player {

// Template paths, by gun name: a thrown gun turns into its pick-up when its remover fires.
inline constexpr std::string_view kBulletTemplate = "Match/Bullet";
// A health kit for a map to place: it heals the player to full and comes back after a while.
inline constexpr std::string_view kHealthPickUpTemplate = "Match/HealthPickUp";
std::string pickUpTemplate(std::string_view gunName);
std::string thrownTemplate(std::string_view gunName);

// A gun model's muzzle flash, hidden, at its "muzzleMount", `size` times the first-person one; null for a model
// without the mount. Each time it shows it stands at a new turn and size.
inline constexpr std::string_view kMuzzleFlash = "MuzzleFlash";
scene::Object* addMuzzleFlash(scene::Object& gun, float size = 1);

void registerCombatTemplates(scene::Registry& registry);

struct PlayerSetup {
    core::Vec3 position;
    float yawDegrees = 0;
    // The player's side, for its hands and its fallen body; empty: the side the player chooses in the match
    // (`GlobalVars::teamChoosed`), read as it changes.
    std::string team = "Team1";
    // In-match numbers of the guns the player may hold; the others stay empty slots. 1 is the knife.
    std::vector<int> carried{1, 2, 17, 21, 23};
    int firstWeapon = 17;
};

// The world's bullet pool, the object "BulletPooling", made with room for every bullet in the air when the world has
// none. A scene calls `prepareBulletsForPooling` on it once everything stands; until then nobody fires.
inline constexpr std::string_view kBulletPooling = "BulletPooling";
combat::BulletPooling& bulletPool(scene::World& world);

// Builds the player under the name "AdvancedPlayerMobile", sets the match's look-ups (`GlobalFindObjects`) to it, and
// returns its root; its bullets come from `bulletPool`.
scene::Object& buildPlayer(scene::World& world, const PlayerSetup& setup = {});

} // namespace scenes::match::player
