/*
 * Tells the whole object tree, not just the collider's own object, about the fall.
 */
#include "platform/level/KillVolume.h"

#include "platform/physics/Collider.h"

namespace level {

void KillVolume::onTriggerEnter(physics::Collider& other) { other.object().root().broadcast(kFellOutOfTheWorld); }

} // namespace level
