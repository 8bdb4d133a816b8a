#include "drive/MixStage.h"
#include "menus/MenusSoundTrackController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/level/MapScene.h"

#include <gtest/gtest.h>

namespace drive::mix {
namespace {

using audio::Gait;
using audio::Ground;

constexpr int kRate = audio::AudioSystem::kLoopbackRate;

float db(float amplitude) { return audio::decibels(amplitude); }

constexpr std::array kMapScapes{"scapes/town", "scapes/market", "scapes/wind"};

// Loudest first: a shot and a hit near by, then steps near by, the round's sting, the interface, and under all of
// them the open air. Each by its loudest 50 ms.
TEST(Mix, ShotsHitsAndStepsStandOverTheStingsTheInterfaceAndTheAmbience) {
    const float shot = db(plain("shots/pistol").loudest);
    const float hit = db(placed("impacts/flesh", 3, 4).loudest);
    const float stepNear = db(step(Ground::Stone, Gait::Run, 2).loudest);
    const float sting = db(plain("match/ct_win").loudest);
    const float click = db(plain("ui/click").loudest);
    float ambience = -120;
    for (const char* scape : kMapScapes)
        ambience = std::max(ambience, db(audio::measure(mix::scape(scape, level::kAmbienceOutdoors, 20), kRate).rms));
    EXPECT_GT(shot, stepNear);
    EXPECT_GT(hit, stepNear);
    EXPECT_GT(stepNear, sting);
    EXPECT_GT(sting, click);
    EXPECT_GT(click, ambience);
    // A shot stands well clear of a click, whose peak is what the ear takes for its loudness.
    EXPECT_GT(db(plain("shots/pistol").peak), db(plain("ui/click").peak) + 10);
}

// A bot's steps tell the player that it comes: walking, at 15 m, on every ground, they carry over each map's open air.
// Running is louder than walking, and crouching makes no sound at all.
TEST(Mix, AWalkersStepsCarryOverTheAmbienceAtFifteenMetres) {
    float loudestAir = -120;
    for (const char* scape : kMapScapes)
        loudestAir =
            std::max(loudestAir, db(audio::measure(mix::scape(scape, level::kAmbienceOutdoors, 20), kRate).rms));
    for (int ground = 0; ground <= static_cast<int>(Ground::Water); ++ground) {
        SCOPED_TRACE(core::nameOf(static_cast<Ground>(ground)));
        const float walking = db(step(static_cast<Ground>(ground), Gait::Walk, 15).loudest);
        EXPECT_GT(walking, loudestAir + 6);
        EXPECT_GT(db(step(static_cast<Ground>(ground), Gait::Run, 15).loudest), walking + 1);
        EXPECT_GT(db(step(static_cast<Ground>(ground), Gait::Walk, 5).loudest), walking + 6);
        EXPECT_EQ(step(static_cast<Ground>(ground), Gait::Crouch, 5).peak, 0);
    }
}

// Over two and a half minutes, no stretch of the open air or of the menu's music comes back like itself within two
// minutes, while a plain loop does, which shows that the measure can tell.
TEST(Mix, TheAmbienceAndTheMusicDoNotRepeatWithinTwoMinutes) {
    constexpr float kSeconds = 150;
    for (const char* scape : kMapScapes) {
        SCOPED_TRACE(scape);
        const audio::Repeat repeat =
            audio::strongestRepeat(mix::scape(scape, level::kAmbienceOutdoors, kSeconds), kRate, 2, 120);
        EXPECT_LT(repeat.likeness, 0.3f) << "at " << repeat.seconds << " s";
    }
    // Music keeps its beat and its chords, so part of it always comes round; never the whole.
    const audio::Repeat music =
        audio::strongestRepeat(mix::scape(menus::kMenuMusic, menus::kMenuMusicVolume, kSeconds), kRate, 2, 120);
    EXPECT_LT(music.likeness, 0.8f) << "at " << music.seconds << " s";

    const audio::Repeat loop = audio::strongestRepeat(looped("ambience/town_air", 60), kRate, 2, 50);
    EXPECT_GT(loop.likeness, 0.95f);
    EXPECT_NEAR(loop.seconds, 19, 0.1f);
}

} // namespace
} // namespace drive::mix
