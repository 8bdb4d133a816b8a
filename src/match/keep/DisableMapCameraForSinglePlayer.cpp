/*
 * Reads the single-player flag once, at start, so a later change leaves the object alone.
 */
#include "match/keep/DisableMapCameraForSinglePlayer.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace match {

void DisableMapCameraForSinglePlayer::onStart() {
    if (state::GlobalVars.isSinglePlayer) object().setActive(false);
}

} // namespace match
