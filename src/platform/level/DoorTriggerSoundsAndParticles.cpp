/*
 * Switches a set of sounds and particle systems between an indoor and an outdoor state when a
 * message arrives. The volumes are set outright and not scaled, so by default a source that began
 * at 1 comes back at 0.6.
 */
#include "platform/level/DoorTriggerSoundsAndParticles.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

namespace level {

void DoorTriggerSoundsAndParticles::onGoingInside() {
    for (const auto& source : soundsToAdjustDown) {
        // An empty handle is skipped, so the others still change.
        if (source) source->volume = volumeDownNum;
    }
    for (const auto& particles : particlesToStop) {
        if (particles) particles->stop();
    }
}

void DoorTriggerSoundsAndParticles::onGoingOutside() {
    for (const auto& source : soundsToAdjustDown) {
        if (source) source->volume = volumeMaxNum;
    }
    for (const auto& particles : particlesToStop) {
        if (particles) particles->play();
    }
}

void DoorTriggerSoundsAndParticles::answer(scene::Message& message) {
    message.on("onGoingInside", this, &DoorTriggerSoundsAndParticles::onGoingInside);
    message.on("onGoingOutside", this, &DoorTriggerSoundsAndParticles::onGoingOutside);
}

} // namespace level
