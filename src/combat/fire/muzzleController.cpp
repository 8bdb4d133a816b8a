/*
 * Switches the muzzle object off before on, so that a shot enables it anew even while the previous
 * flash still shows.
 */
#include "combat/fire/muzzleController.h"

#include "platform/render/ParticleSystem.h"

namespace combat {

void muzzleController::hide() {
    if (muzzleObject) muzzleObject->setActive(false);
}

void muzzleController::Shoot() {
    if (!muzzleObject) return;
    muzzleObject->setActive(false);
    muzzleObject->setActive(true);
    if (auto* particles = muzzleObject->get<render::ParticleSystem>()) particles->play();
}

} // namespace combat
