/*
 * Checks the list of newly unlocked skins every frame, and switches the badge only when its state
 * has to change.
 */
#include "blueprints/skins/CheckForNewSkins.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace blueprints::skins {

void CheckForNewSkins::onUpdate() {
    if (!exclamationMarkInst) return;
    const bool waiting = !state::GlobalVars.skinsNewlyUnlockedArr.empty();
    if (waiting != exclamationMarkInst->isActiveSelf()) exclamationMarkInst->setActive(waiting);
}

} // namespace blueprints::skins
