/*
 * Looks for the sound source at the moment of a click and adds it to the root if it is missing, so
 * screens need no setup and later clicks reuse it.
 */
#include "scenes/kit/ClickSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace scenes::kit {

void playClick(scene::Object& control) {
    if (!control.world().findSystem<audio::AudioSystem>()) return;
    scene::Object& root = control.root();
    auto* source = root.get<audio::AudioSource>();
    if (!source) {
        source = &root.addConfigured<audio::AudioSource>([](audio::AudioSource& added) { added.playOnAwake = false; });
    }
    source->playOneShot(kClickRecipe);
}

} // namespace scenes::kit
