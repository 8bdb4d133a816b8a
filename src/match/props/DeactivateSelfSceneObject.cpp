/*
 * Ties two message names to the methods that switch the object off.
 */
#include "match/props/DeactivateSelfSceneObject.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace match {

void DeactivateSelfSceneObject::deactivateMe() { object().setActive(false); }

void DeactivateSelfSceneObject::deactivateFlashCameraEffect() {
    // The flag is global, so switching off the object alone would leave the player marked as
    // flashed.
    state::GlobalVars.thePlayerIsFlashed = false;
    object().setActive(false);
}

void DeactivateSelfSceneObject::answer(scene::Message& message) {
    message.on("deactivateMe", this, &DeactivateSelfSceneObject::deactivateMe);
    message.on("deactivateFlashCameraEffect", this, &DeactivateSelfSceneObject::deactivateFlashCameraEffect);
}

} // namespace match
