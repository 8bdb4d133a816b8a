#pragma once

#include "platform/audio/Acoustics.h"
#include "platform/audio/Footsteps.h"
#include "platform/audio/SoundMeter.h"

#include <string_view>
#include <vector>

// The game's sounds heard one at a time through the loopback output, each set up as the fight sets it up, by the
// ears of a player standing at the origin: for measuring the mix, by `talmorix-bench sound` and by its tests.
namespace drive::mix {

// A step of a walker that many metres away.
audio::Loudness step(audio::Ground ground, audio::Gait gait, float metres);

// A sound in both ears, as the player's own gun, the HUD and the menus play it.
audio::Loudness plain(std::string_view recipe, float volume = 1);

// A sound that many metres away, from a source of that nearest distance, as bots' guns and bullets play it.
audio::Loudness placed(std::string_view recipe, float metres, float minDistance);

// A recipe played over and over as a plain loop, mixed to mono: what a soundscape is measured against.
std::vector<float> looped(std::string_view recipe, float seconds);

// A soundscape at its fader's volume, mixed to mono.
std::vector<float> scape(std::string_view scape, float fader, float seconds);

} // namespace drive::mix
