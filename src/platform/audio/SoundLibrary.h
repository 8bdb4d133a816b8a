#pragma once

#include "platform/audio/SoundClip.h"

#include <string_view>

namespace audio {

// The game's sounds by recipe name: "shots/rifle" is made from assets/sounds/shots/rifle.json on first use and kept
// for the rest of the run. A missing or faulty recipe is a logged error and gives what could be made of it, or
// silence; the game goes on.
class SoundLibrary {
public:
    static SoundClipRef clip(std::string_view recipe);

    // The asset path of a recipe's file.
    static std::string pathOf(std::string_view recipe);
};

} // namespace audio
