#pragma once

#include "drive/Driver.h"

namespace drive {

// `camera X Y Z YAW PITCH`: a free camera, tagged as the main one, placed by script, so that a developer can take
// shots of a map from anywhere (eye height is 1.7 m above the ground). The first call makes it; later calls move it.
void addCameraCommand(Driver& driver);

} // namespace drive
