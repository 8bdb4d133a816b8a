#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands of the first-person player: autopilot on, autopilot off. Also registers the developers' yard.
void addFirstPersonCommands(Driver& driver);

} // namespace drive
