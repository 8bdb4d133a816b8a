/*
 * Feeds the real frame time into a running average, while a separate routine waits for the
 * player's event hub.
 */
#include "match/hud/FPSDisplay.h"

#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"

namespace match {

void FPSDisplay::onStart() { startRoutine(findPlayer()); }

scene::Routine FPSDisplay::findPlayer() {
    co_await scene::until([this] { return world().find<first_person::PlayerEventHub>() != nullptr; });
    PlayerInst = world().find<first_person::PlayerEventHub>();
}

// From 0, frames of 0.02 s give 0.002, then 0.0038.
void FPSDisplay::onUpdate() { deltaTime = smoothedFrameTime(deltaTime, time().realDelta()); }

} // namespace match
