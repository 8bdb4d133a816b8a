#pragma once

#include "platform/scene/World.h"

namespace scenes::startup {

// The first scene, which holds what lives for the whole run.
void buildStartScene(scene::World& world);

} // namespace scenes::startup
