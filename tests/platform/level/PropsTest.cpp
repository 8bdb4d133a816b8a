#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/level/PlaySoundAfterRandomTime.h"
#include "support/WorldTest.h"

namespace level {
namespace {

class Props : public support::WorldTest {
protected:
    Props() { world.addSystem<audio::AudioSystem>(audio::Output::Silent); }
};

// It waits for its audio source, plays at once, and plays again when the wait is over, even over a clip that is
// still sounding: the wait counts from when a sound starts.
TEST_F(Props, SoundsComeAtRandomWaitsCountedFromTheirStart) {
    scene::Object& object = world.create("Sounds");
    auto& player = object.addConfigured<PlaySoundAfterRandomTime>([](PlaySoundAfterRandomTime& sounds) {
        sounds.soundsArr = {"ambience/bell", "ambience/clank"};
        sounds.RandomTimeInterval = {1, 1};
    });
    wait(0.5f);
    EXPECT_EQ(player.playSoundAfterTimeChoosed, 0) << "nothing to play through yet";
    auto& source = object.addConfigured<audio::AudioSource>([](audio::AudioSource& audio) {
        audio.playOnAwake = false;
        audio.setClip("ambience/bell");
    });
    runFrames(1);
    EXPECT_EQ(player.playSoundAfterTimeChoosed, 1);
    std::set<int> chosen{player.soundChoosed};
    wait(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 0.05f);
    for (int again = 0; again < 12; ++again) {
        wait(1);
        chosen.insert(player.soundChoosed);
    }
    EXPECT_LT(source.time(), 0.6f) << "the five-second bell was started again within the second";
    EXPECT_EQ(chosen, (std::set<int>{0, 1}));
}

} // namespace
} // namespace level
