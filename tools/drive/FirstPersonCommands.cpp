#include "drive/FirstPersonCommands.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "drive/CombatRange.h"
#include "drive/FirstPersonYard.h"
#include "platform/bots/BotHealth.h"
#include "platform/first_person/Autopilot.h"
#include "platform/first_person/CollisionLayers.h"

namespace drive {

void addFirstPersonCommands(Driver& driver) {
    registerFirstPersonYard(driver.world().registry());
    registerCombatRange(driver.world().registry());
    // "autopilot on" walks and looks round, "autopilot fight" also finds, aims at and shoots enemies.
    driver.addCommand("autopilot", [&](Arguments& arguments) {
        const bool fight = arguments.take("fight");
        const bool on = fight || arguments.either("on", "off");
        first_person::Autopilot* autopilot = first_person::Autopilot::of(driver.world());
        if (!autopilot) throw Failure{"this scene has no touch controls to play through"};
        autopilot->setFighting(fight);
        // Paper targets and dummies are on the enemies' layer, a match's bots are their hit zones.
        autopilot->enemyLayers =
            scene::layerMask(first_person::CollisionLayers::Enemy, first_person::CollisionLayers::HitZone);
        // An enemy counts until its health is gone, though it keeps its colliders while it falls.
        autopilot->targetAlive = [](const scene::Object& enemy) {
            if (const auto* bot = enemy.getInChildren<bots::BotHealth>()) return !bot->isDead();
            const auto* health = enemy.getInChildren<combat::DamageReceiver>();
            return !health || !health->isDead();
        };
        autopilot->setOn(on);
    });
    // A test hook: puts a gun in the player's hand as buying it would, by in-match number.
    driver.addCommand("give weapon", [&](Arguments& arguments) {
        const int number = arguments.whole();
        auto* hands = driver.world().find<combat::InstantiatePlayerWeapon>();
        if (!hands) throw Failure{"this scene has no player to arm"};
        if (number < 1 || number > 23) throw Failure{fmt::format("there is no weapon number {}", number)};
        hands->WeaponToInstantiate(number);
    });
    // A test hook: hurts the player by a share of full health, as a hit of nobody's would.
    driver.addCommand("hurt player", [&](Arguments& arguments) {
        const float share = arguments.number();
        auto* health = driver.world().find<combat::PlayerDamageReceiver>();
        if (!health) throw Failure{"this scene has no player to hurt"};
        health->Damage(combat::zr_DamageInfo{share, nullptr, combat::zr_DamageInfo::DamageType::Unknown, "Body", 100});
    });
}

} // namespace drive
