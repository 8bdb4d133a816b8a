/*
 * Makes an enabled `Acoustics` the current one of the world's `AudioSystem` and withdraws it when
 * disabled.
 */
#include "platform/audio/Acoustics.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace audio {

void Acoustics::onEnable() {
    if (auto* system = world().findSystem<AudioSystem>()) system->acoustics_ = this;
}

void Acoustics::onDisable() {
    auto* system = world().findSystem<AudioSystem>();
    // One enabled later may have taken the place and must keep it.
    if (system && system->acoustics_.get() == this) system->acoustics_ = nullptr;
}

} // namespace audio
