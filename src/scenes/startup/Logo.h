#pragma once

#include "platform/scene/Object.h"

// The game's emblem and word mark, drawn from vector shapes so they are sharp at any size: a shield of six sides in
// the main action's amber holding a sight whose crossbar and post form the T of the name.
namespace scenes::startup {

// The emblem above the word mark, centred in the parent, `height` canvas units tall.
scene::Object& logo(scene::Object& parent, float height);

} // namespace scenes::startup
