#pragma once

#include "platform/bots/DamageRecord.h"
#include "platform/core/Event.h"
#include "platform/physics/Hit.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bots {

// One shot of a bot's gun, as the game hears it.
struct BotShot {
    core::Vec3 from;
    core::Vec3 direction;            // Unit length.
    std::optional<physics::Hit> hit; // What the ray met first, if anything.
    bool dealtDamage = false;        // False for a miss and for a hit on the shooter or a spared team-mate.
};

// The gun a bot holds, on a child of the bot (see `assembleBot`). The match writes its values when the bot buys it; the
// bot's brain aims it and pulls the trigger. A shot is a ray from the muzzle: it hands a damage record to what it hits
// (unless the game takes the hit itself through `fired`), makes a noise the other bots may hear and plays its sound.
//
// Distances are in metres, times in seconds, damage in the scale of the bots' and the player's health.
class BotWeapon : public scene::Behaviour {
public:
    enum class FireKind { Ranged = 0, Melee = 1 };
    enum class ShootMethod { RayCast = 0, Projectile = 1 };
    enum class DamageModel { Global = 0, RegionBased = 1 };

    int weaponType = 0; // A FireKind.
    int ikType = 3;     // Which hands hold it: 0 none, 1 left, 2 right, 3 both.
    float maxDistanceToShoot = 70;
    int ammoInMagazine = 30;
    int ammoPerMagazine = 30;
    int amountOfMagazines = 5;
    float timeBetweenShots = 0.15f;
    float damage = 0.1f;
    core::Vec3 recoilVector{0, 0, 0};
    float recoilAmount = 0; // Degrees the aim climbs with each shot of a burst.
    float reloadTime = 2;

    // The stand-in or dressed models of the guns, one shown; the same order as the shot sounds.
    std::vector<core::Handle<scene::Object>> weaponModelsArr;
    int weaponToSpawnNum = 0;
    std::string weaponToSpawnName;
    int modelOfWeapon = 0;                      // The game's number of the weapon model.
    std::vector<std::string> bulletShotSounds;  // Sound recipes; the first plays with each shot.
    std::vector<std::string> weaponsShotSounds; // One per model.
    std::string skinChoosedName;
    std::string weaponURL;

    ShootMethod weaponShootMethod = ShootMethod::RayCast;
    DamageModel damageModel = DamageModel::Global;
    std::string damageMethodName = "Damage";
    bool allowTeamKilling = false; // Set: a target of the shooter's own tag is never hurt.
    bool allowedToShoot = true;    // False until the pause after a shot has passed.
    bool beingHeld = true;
    bool debug = false;
    core::Handle<scene::Object> holdingAI;              // The bot's root object.
    core::Handle<scene::Object> bulletCreationPosition; // The muzzle, which the brain turns to aim.
    scene::LayerMask shotLayers = ~scene::layerMask(2);

    // Every shot, after its damage was handed on. A game that applies hits itself sets `handsOnDamage` false.
    core::Event<const BotShot&> fired;
    bool handsOnDamage = true;

    // Called by `Drop`, which only lets go of the gun without it.
    std::function<void(BotWeapon&)> dropHandler;

    // One shot along the muzzle's forward direction: false when it may not shoot yet, is empty or reloading, and
    // when its ray met the shooter.
    bool Fire();

    // Empties nothing: a reload takes `reloadTime`, then fills the magazine from a spare one.
    bool startReload();
    bool isReloading() const { return reloading_; }
    bool needsReload() const { return ammoInMagazine <= 0 && amountOfMagazines > 0; }
    bool isDry() const { return ammoInMagazine <= 0 && amountOfMagazines <= 0; }
    bool canShootNow() const { return allowedToShoot && !reloading_ && ammoInMagazine > 0; }

    // Fills the spare magazines again, as a bot does that restocks.
    void restock(int magazines);

    // Shows the model at that index and hides the others.
    void showModel(int index);

    void Drop();

    core::Vec3 muzzle() const;
    core::Vec3 aimDirection() const;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool reloading_ = false;
    float readyAt_ = 0;
    float reloadedAt_ = 0;
};

} // namespace bots
