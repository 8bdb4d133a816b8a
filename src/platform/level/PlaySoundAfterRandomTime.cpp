/*
 * Waits for the object's audio source, then plays a clip and books its own next call, so that one
 * start keeps the chain going.
 */
#include "platform/level/PlaySoundAfterRandomTime.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace level {

void PlaySoundAfterRandomTime::onStart() { startRoutine(waitForSource()); }

scene::Routine PlaySoundAfterRandomTime::waitForSource() {
    while (!object().get<audio::AudioSource>())
        co_await scene::nextFrame();
    audioSourceInst = object().get<audio::AudioSource>();
    chooseSoundToPlay();
}

void PlaySoundAfterRandomTime::chooseSoundToPlay() {
    audio::AudioSource* source = audioSourceInst.get();
    // Returning here books no further call, which ends the chain.
    if (!source || soundsArr.empty()) return;
    soundChoosed = random_.range(0, static_cast<int>(soundsArr.size()));
    // The ends are put in order first, so {20, 8} works like {8, 20}.
    playSoundAfterTimeChoosed = random_.range(std::min(RandomTimeInterval.x, RandomTimeInterval.y),
                                              std::max(RandomTimeInterval.x, RandomTimeInterval.y));
    source->setClip(soundsArr[static_cast<std::size_t>(soundChoosed)]);
    source->play();
    callAfter("chooseSoundToPlay", playSoundAfterTimeChoosed, &PlaySoundAfterRandomTime::chooseSoundToPlay);
}

} // namespace level
