#include "drive/FirstPersonCommands.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "drive/CombatRange.h"
#include "drive/FirstPersonYard.h"
#include "platform/first_person/Autopilot.h"

namespace drive {

void addFirstPersonCommands(Driver& driver) {
    registerFirstPersonYard(driver.world().registry());
    registerCombatRange(driver.world().registry());
    driver.addCommand("autopilot", [&](Arguments& arguments) {
        const bool on = arguments.either("on", "off");
        first_person::Autopilot* autopilot = first_person::Autopilot::of(driver.world());
        if (!autopilot) throw Failure{"this scene has no touch controls to play through"};
        autopilot->setOn(on);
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
