#pragma once

#include "platform/scene/Behaviour.h"

// Marks the point of a weapon where the trail of its bullets starts, in online play, where the other players see a
// shot run from the gun to its hit. It has no fields and no behaviour.
namespace combat {

class BulletTrailerSpawnPoint : public scene::Behaviour {};

} // namespace combat
