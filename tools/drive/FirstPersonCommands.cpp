#include "drive/FirstPersonCommands.h"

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
}

} // namespace drive
