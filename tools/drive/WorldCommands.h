#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands of time, focus, scenes and the object tree: wait, frames, clock, focus, scene, until scene, tree.
void addWorldCommands(Driver& driver);

} // namespace drive
