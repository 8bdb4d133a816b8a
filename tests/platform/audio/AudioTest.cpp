/*
 * Sounds are played through an AudioSystem whose output the test reads back, and are judged by
 * loudness, rising zero crossings and peak instead of by ear. In the Loopback tests a source is
 * placed in the world, and listen runs a frame, renders stereo samples and reduces them to the
 * measured values. The Silent tests have no device and check that sources still keep time as the
 * frames pass. The Synthesiser tests need no world: they turn recipes into clips and look at the
 * samples and the logged errors.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synthesiser.h"
#include "platform/core/Assets.h"
#include "platform/core/Data.h"
#include "support/WorldTest.h"

#include <cmath>

namespace audio {
namespace {

using core::Vec3;
using scene::Object;

// A steady tone, so that what is heard can be measured by its loudness and its rising zero crossings.
SoundClipRef tone(float frequency, float seconds = 1) {
    // With a whole number of hertz and a length of one second, the tone ends on a full cycle, so a
    // looping source repeats it without a jump that would disturb the count of crossings.
    std::vector<float> samples(static_cast<std::size_t>(seconds * SoundClip::kSampleRate));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] =
            0.5f * std::sin(2 * core::kPi * frequency * static_cast<float>(index) / SoundClip::kSampleRate);
    return std::make_shared<const SoundClip>("tone", std::move(samples));
}

// Slightly under 1, so that a sample flattened at the top is still counted after rounding.
constexpr float kFullScale = 0.999f;

// Left and right are root mean square loudness. The peak is the larger of the two ears, and
// fullScale counts the samples of each ear separately.
struct Heard {
    float left = 0;
    float right = 0;
    float frequency = 0; // Of the left channel.
    float peak = 0;
    int fullScale = 0; // Samples at the very top, where a clipped sound would lie flat.
};

class Loopback : public support::WorldTest {
protected:
    // The volume is static and outlives the world. It is set on both sides of a test because one
    // of them turns it to 0, which would silence whatever ran next.
    Loopback() { AudioListener::setVolume(1); }
    ~Loopback() override { AudioListener::setVolume(1); }

    // The tests call no play for the clip: a source that has one is heard from the next frame on.
    // Passing a null clip gives a source for one-shots alone.
    AudioSource& source(Vec3 position, SoundClipRef clip = tone(440)) {
        Object& object = world.create("speaker");
        object.setPosition(position);
        return object.addConfigured<AudioSource>([&](AudioSource& source) {
            source.clip = std::move(clip);
            source.loop = true;
            source.spatialBlend = 1;
        });
    }

    // Lets the frame bring the device up to date, then listens for the seconds. The device eases into a change
    // rather than jumping, which would click; that moment is not listened to.
    Heard listen(float seconds = 0.2f, float settle = 0.05f) {
        runFrames(1);
        // Twice the number of frames, as left and right samples alternate. The system still has to
        // render this stretch for its easing to move on, though the result is thrown away.
        std::vector<float> settling(static_cast<std::size_t>(settle * AudioSystem::kLoopbackRate) * 2);
        // A settling time of 0 skips this, for sounds whose very first moment is what matters.
        if (!settling.empty()) system.render(settling);
        std::vector<float> stereo(static_cast<std::size_t>(seconds * AudioSystem::kLoopbackRate) * 2);
        system.render(stereo);
        Heard heard;
        double left = 0, right = 0;
        int crossings = 0;
        for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
            const float l = stereo[frame * 2];
            const float r = stereo[frame * 2 + 1];
            left += static_cast<double>(l) * l;
            right += static_cast<double>(r) * r;
            heard.peak = std::max({heard.peak, std::abs(l), std::abs(r)});
            heard.fullScale += (std::abs(l) >= kFullScale) + (std::abs(r) >= kFullScale);
            // Counts the left channel's steps from below zero to zero or above, one for each
            // cycle. The first frame has no sample before it.
            if (frame > 0 && stereo[frame * 2 - 2] < 0 && l >= 0) ++crossings;
        }
        const auto frames = static_cast<double>(stereo.size()) / 2;
        heard.left = static_cast<float>(std::sqrt(left / frames));
        heard.right = static_cast<float>(std::sqrt(right / frames));
        // Over 0.2 s a 440 Hz tone crosses 88 times, and one crossing more or less shifts the
        // result by 5 Hz. The tests' tolerances allow for that, and a shorter listening time would
        // need wider ones.
        heard.frequency = static_cast<float>(crossings) / seconds;
        return heard;
    }

    AudioSystem& system = world.addSystem<AudioSystem>(Output::Loopback);
    AudioListener& listener = world.create("ears").add<AudioListener>();
};

TEST_F(Loopback, APlacedSoundIsHeardFromItsSideAndFollowsVolumePitchAndDistance) {
    ASSERT_TRUE(system.hasDevice());
    AudioSource& speaker = source({-5, 0, 0});
    const Heard fromLeft = listen();
    EXPECT_GT(fromLeft.left, 2 * fromLeft.right);
    EXPECT_NEAR(fromLeft.frequency, 440, 10);

    speaker.object().setPosition({5, 0, 0});
    const Heard fromRight = listen();
    EXPECT_GT(fromRight.right, 2 * fromRight.left);

    // Turning the listener to face the sound puts it in front: both ears alike.
    listener.object().setEulerAngles({0, 90, 0});
    const Heard ahead = listen();
    EXPECT_NEAR(ahead.left, ahead.right, 0.05f * ahead.left);

    // Compared with the sound straight ahead, so the ratio shows the volume alone. The same
    // measurement serves as the reference for the distance below.
    speaker.volume = 0.5f;
    EXPECT_NEAR(listen().left / ahead.left, 0.5f, 0.05f);

    speaker.volume = 1;
    speaker.pitch = 2;
    EXPECT_NEAR(listen().frequency, 880, 20);

    // It halves with each doubling of distance past the nearest one.
    speaker.pitch = 1;
    speaker.minDistance = 1;
    speaker.object().setPosition({20, 0, 0});
    EXPECT_NEAR(listen().left / ahead.left, 0.25f, 0.03f);

    // Unplaced, it is the same everywhere.
    speaker.spatialBlend = 0;
    const Heard plain = listen();
    EXPECT_NEAR(plain.left, plain.right, 0.05f * plain.left);
    EXPECT_GT(plain.left, 3 * listen().left * 0.25f);

    // The peak must be exactly 0, which holds only because the easing down from the old volume
    // falls into the settling time.
    AudioListener::setVolume(0);
    EXPECT_EQ(listen().peak, 0);
}

TEST_F(Loopback, TenRiflesAtOnceDoNotClip) {
    // All in the same frame, so that their cracks line up: the worst case. Without the limiter about 220 samples
    // lie flat at full scale.
    const SoundClipRef shot = SoundLibrary::clip("shots/rifle");
    for (int gun = 0; gun < 10; ++gun) {
        const float angle = static_cast<float>(gun) * 36;
        // The guns stand in a ring of radius 1.5 around the listener, 36 degrees apart, so none is
        // favoured by distance. They have no clip of their own, and the shot is their one sound.
        source(core::angleAxis(angle, core::kUp) * Vec3{0, 0, 1.5f}, nullptr).playOneShot(shot);
    }
    // No settling here: the cracks come at the very start and would be rendered away unheard.
    const Heard burst = listen(0.5f, 0);
    EXPECT_GT(burst.peak, 0.5f);
    // The lower bound on the peak guards against passing by being too quiet, while the few samples
    // allowed at full scale leave room for a brief touch of the top.
    EXPECT_LE(burst.peak, 1.0f);
    EXPECT_LE(burst.fullScale, 8);
}

TEST_F(Loopback, TheVoiceLimitDropsTheQuietestAndKeepsTheImportant) {
    std::vector<AudioSource*> sources;
    for (int index = 0; index < AudioSystem::kVoiceLimit + 8; ++index) {
        AudioSource& added = source({0, 0, 2});
        // The sources share one place, so the rising volume alone decides which are quietest: the
        // first has 0.2 and each next one 0.01 more.
        added.volume = 0.2f + 0.01f * static_cast<float>(index);
        sources.push_back(&added);
    }
    runFrames(1);
    // Voices over the limit are still counted and keep existing; they are just not mixed.
    EXPECT_EQ(system.voiceCount(), AudioSystem::kVoiceLimit + 8);
    EXPECT_EQ(system.audibleVoiceCount(), AudioSystem::kVoiceLimit);

    // An important sound is heard even when it is quiet; a flood of one-shots is only ever trimmed.
    AudioSource& alarm = source({0, 0, 2});
    // At 0.05 the alarm is quieter than the quietest of the others, so loudness alone would drop
    // it. Priority 0 is what keeps it.
    alarm.priority = 0;
    alarm.volume = 0.05f;
    for (int shot = 0; shot < 300; ++shot)
        sources.front()->playOneShot(tone(200, 0.5f));
    const Heard crowd = listen();
    EXPECT_LE(system.voiceCount(), 256);
    EXPECT_EQ(system.audibleVoiceCount(), AudioSystem::kVoiceLimit);
    EXPECT_GT(crowd.peak, 0);
    EXPECT_LE(crowd.peak, 1);
    EXPECT_TRUE(alarm.isPlaying());
}

class Silent : public support::WorldTest {
protected:
    AudioSystem& system = world.addSystem<AudioSystem>(Output::Silent);
};

TEST_F(Silent, SourcesKeepTheirTimeWithoutADevice) {
    EXPECT_FALSE(system.hasDevice());
    Object& object = world.create("speaker");
    auto& once = object.addConfigured<AudioSource>([](AudioSource& source) { source.clip = tone(440, 0.5f); });
    // The time of a source is its position in the clip, not the time passed: at pitch 2, 0.2 s of
    // waiting gives 0.4, and the half-second clip is over after 0.25 s.
    auto& fast = object.addConfigured<AudioSource>([](AudioSource& source) {
        source.clip = tone(440, 0.5f);
        source.pitch = 2;
    });
    auto& looped = object.addConfigured<AudioSource>([](AudioSource& source) {
        source.clip = tone(440, 0.5f);
        source.loop = true;
    });
    wait(0.2f);
    EXPECT_NEAR(once.time(), 0.2f, 0.02f);
    EXPECT_NEAR(fast.time(), 0.4f, 0.04f);
    EXPECT_TRUE(once.isPlaying() && fast.isPlaying());
    wait(0.1f);
    EXPECT_FALSE(fast.isPlaying());
    // This makes 0.6 s in total: the plain source has ended, and the loop has started over and
    // stands at 0.6 - 0.5 = 0.1.
    wait(0.3f);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.1f, 0.03f);

    // A one-shot counts as playing until it ends, and dies with its object.
    once.playOneShot(tone(300, 0.5f));
    wait(0.1f);
    EXPECT_TRUE(once.isPlaying());
    // The looping source and the one-shot are both still sounding, so a count of 0 shows that
    // their voices went with the object.
    object.destroy();
    runFrames(2);
    EXPECT_EQ(system.voiceCount(), 0);
}

TEST(Synthesiser, EveryRecipeMakesACleanSoundOfSensibleLengthAndLoudness) {
    support::LogCapture log;
    const std::vector<std::string> recipes = core::listAssets("sounds");
    // An asset folder that was not found would give an empty list, and the loop below would pass
    // without checking a sound.
    ASSERT_GE(recipes.size(), 7u);
    for (const std::string& path : recipes) {
        // The recipes under scapes are left out, so a change to one of them is not covered by
        // these bounds.
        if (path.starts_with("sounds/scapes/")) continue;
        SCOPED_TRACE(path);
        const core::Data data = core::Data::loadAsset(path);
        const SoundClip clip = synthesise(data, path);
        // Asked after the synthesis, because faults in a recipe are noted while it is read.
        EXPECT_TRUE(data.isSound());
        EXPECT_GT(clip.length(), 0.02f);
        EXPECT_LT(clip.length(), 90);
        // A recipe that names no peak is held to 0.5. The loudness below is checked as well, since
        // a single click in silence could reach a good peak.
        EXPECT_LE(clip.peak(), data["peak"].valueOr(0.5f) + 1e-4f);
        EXPECT_GT(clip.peak(), 0.1f);
        EXPECT_GT(clip.rms(), 0.01f);
        const auto samples = clip.samples();
        // Recipes with tracks are loops, whose two ends must meet closely. Other sounds play once
        // and have to end on exact silence, or their end would click.
        if (data.has("tracks")) {
            // A loop starts where it ends.
            EXPECT_LT(std::abs(samples.front() - samples.back()), 0.05f);
        } else {
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

TEST(Synthesiser, AFaultyRecipeIsReportedWithItsFieldAndGivesSilenceOrWhatIsSound) {
    support::LogCapture log;
    struct Case {
        std::string_view recipe;
        std::string_view field;
    };
    // The faults are an unknown wave, a negative frequency, a note H2 that cannot be read after a
    // good one, a rate that is refused, and a recipe with nothing to play.
    for (const Case& test :
         {Case{R"({"layers": [{"wave": "buzz"}]})", "layers[0].wave"},
          Case{R"({"layers": [{"frequency": -3}]})", "layers[0].frequency"},
          Case{R"({"tempo": 90, "beats": 4, "tracks": [{"instrument": {}, "pattern": "A4 H2"}]})", "H2"},
          Case{R"({"rate": 8000, "layers": [{"wave": "sine"}]})", "rate"}, Case{R"({})", "needs layers"}}) {
        const core::Data data = core::Data::parse(test.recipe, "sounds/broken.json");
        const SoundClip clip = synthesise(data, "broken");
        EXPECT_FALSE(data.isSound());
        // A clip comes back in spite of the fault, and the usual peak of 0.5 still bounds whatever
        // part of it could be made.
        EXPECT_LE(clip.peak(), 0.5f);
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("sounds/broken.json"),
                                                                          testing::HasSubstr(test.field))));
    }
}

} // namespace
} // namespace audio
