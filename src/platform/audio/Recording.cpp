/*
 * At each frame's end, converts the real time passed into a number of stereo frames and has the
 * `AudioSystem` render that many onto the end of the buffer.
 */
#include "platform/audio/Recording.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace audio {

float Recording::seconds() const {
    const std::size_t frames = stereo.size() / 2;
    return static_cast<float>(frames) / AudioSystem::kLoopbackRate;
}

void Recording::clear() {
    stereo.clear();
    owed_ = 0;
}

void Recording::endFrame() {
    auto* system = scene::world().findSystem<AudioSystem>();
    if (!isOn || !system || !system->rendersOnRequest()) return;
    owed_ += static_cast<double>(scene::world().time().realDelta()) * AudioSystem::kLoopbackRate;
    const auto frames = static_cast<std::size_t>(owed_);
    // Carries the fraction over so that rounding never adds up: at 144 frames a second each owes
    // 306.25, so about every fourth renders 307.
    owed_ -= static_cast<double>(frames);
    const std::size_t start = stereo.size();
    stereo.resize(start + 2 * frames);
    system->render(std::span<float>{stereo}.subspan(start));
}

} // namespace audio
