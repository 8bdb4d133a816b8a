#pragma once

#include "platform/core/Math.h"
#include "platform/core/WallClock.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

// All that a game is handed from outside. The same environment and input give the same game.
struct Environment {
    std::filesystem::path dataFolder;
    std::string serviceUrl; // Empty for no web service.
    core::IVec2 screenSize{1280, 720};
    core::WallClock clock;
    std::uint64_t seed = 1;

    // A script plays without the sound device, which it neither needs nor may find.
    bool hasSound = true;
};

// Where the user's programs keep their data, as the XDG convention has it.
std::filesystem::path userDataFolder();

} // namespace app
