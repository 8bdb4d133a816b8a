/*
 * Measures how loud the game's sounds come out, each rendered alone by the drive::mix functions.
 * Single sounds give a loudest stretch and a peak, steps the quietest ground's loudness, and long
 * scapes an RMS level and their strongest repeat. All of it is gathered into one Report, with
 * levels turned into decibels and rounded on the way.
 */
#include "bench/SoundBench.h"

#include "drive/MixStage.h"
#include "menus/MenusSoundTrackController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/level/MapScene.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

using audio::Gait;
using audio::Ground;

constexpr float kScapeSeconds = 150;
constexpr float kShortestRepeat = 2;
constexpr float kLongestRepeat = 120;

// To one decimal: -23.46 becomes -234.6, then -235, then -23.5.
double rounded(float value) { return std::round(value * 10) / 10; }

// The worst case for a listener: each ground's step is rendered afresh and the lowest level wins,
// so one figure shows whether steps can be heard on every ground.
float quietestStep(Gait gait, float metres) {
    float quietest = 1e9f;
    // Counts through the enum by number, so Water must stay its last value; a ground added after
    // it would be left out.
    for (int ground = 0; ground <= static_cast<int>(Ground::Water); ++ground)
        quietest =
            std::min(quietest, audio::decibels(drive::mix::step(static_cast<Ground>(ground), gait, metres).loudest));
    return quietest;
}

void addScape(Report& report, std::string_view name, std::string_view scape, float fader) {
    const std::vector<float> mono = drive::mix::scape(scape, fader, kScapeSeconds);
    // The rate must be that of the rendered samples, or the repeat's seconds would come out wrong.
    const audio::Loudness loudness = audio::measure(mono, audio::AudioSystem::kLoopbackRate);
    const audio::Repeat repeat =
        audio::strongestRepeat(mono, audio::AudioSystem::kLoopbackRate, kShortestRepeat, kLongestRepeat);
    report.add(fmt::format("{}_rms_db", name), rounded(audio::decibels(loudness.rms)))
        .add(fmt::format("{}_repeat", name), std::round(repeat.likeness * 1000) / 1000)
        .add(fmt::format("{}_repeat_s", name), rounded(repeat.seconds));
}

} // namespace

// Neither the map nor the time left is consulted here, so the alarm set in main is what bounds
// this kind.
Report measureSound(const Run&) {
    namespace mix = drive::mix;
    Report report;
    const auto add = [&](std::string_view name, const audio::Loudness& loudness) {
        report.add(fmt::format("{}_db", name), rounded(audio::decibels(loudness.loudest)))
            .add(fmt::format("{}_peak_db", name), rounded(audio::decibels(loudness.peak)));
    };
    add("shot_pistol", mix::plain("shots/pistol"));
    add("shot_rifle", mix::plain("shots/rifle"));
    add("bot_shot_10m", mix::placed("shots/rifle", 10, 4));
    add("hit_3m", mix::placed("impacts/flesh", 3, 4));
    report.add("step_run_2m_db", rounded(quietestStep(Gait::Run, 2)))
        .add("step_walk_5m_db", rounded(quietestStep(Gait::Walk, 5)))
        .add("step_walk_15m_db", rounded(quietestStep(Gait::Walk, 15)))
        .add("step_run_15m_db", rounded(quietestStep(Gait::Run, 15)));
    add("sting", mix::plain("match/ct_win"));
    add("click", mix::plain("ui/click"));
    // The faders are the game's own constants, so a volume changed there shows up in these
    // figures.
    addScape(report, "town", "scapes/town", level::kAmbienceOutdoors);
    addScape(report, "market", "scapes/market", level::kAmbienceOutdoors);
    addScape(report, "wind", "scapes/wind", level::kAmbienceOutdoors);
    addScape(report, "menu", menus::kMenuMusic, menus::kMenuMusicVolume);
    return report;
}

} // namespace bench
