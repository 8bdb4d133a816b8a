#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands that draw: shot, and expect draw calls at most N, which prints what the last shot cost. The drawing
// context is made at the first of them, off screen, at the screen's size.
void addDrawCommands(Driver& driver);

} // namespace drive
