/*
 * Raises the firing term on a shot and restarts its fall; the earlier routine is stopped first,
 * lest it clear the new term early.
 */
#include "combat/fire/SpreadTerms.h"

#include "platform/scene/Message.h"

namespace combat {

void SpreadTerms::FireIsMade() {
    isPlayerFiring = true;
    scene::stopRoutine(firing_);
    firingSpeadReached = isHolderZoomed() ? maxSpreadWhenFiringZoomed : maxSpreadWhenFiring;
    firing_ = startRoutine(firingSequence());
}

void SpreadTerms::answer(scene::Message& message) {
    message.on("FireIsMade", [this] { FireIsMade(); });
}

} // namespace combat
