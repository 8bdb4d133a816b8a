#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands of time, scenes and the object tree: wait, frames, clock, scene, until scene, tree.
void addWorldCommands(Driver& driver);

} // namespace drive
