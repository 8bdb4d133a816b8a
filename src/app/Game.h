#pragma once

#include "app/Environment.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "platform/storage/StoredSettings.h"

namespace app {

// One run of the game, from launch to exit: the services, the world with its systems, and every scene. It needs no
// window; whoever owns it decides how long a frame is and whether it is drawn. There is one at a time, and a new one
// starts as a new process would.
class Game {
public:
    explicit Game(const Environment& environment);

    // The first frame ends in the first scene. Each frame ends with a commit of the stored settings.
    void runFrame(float seconds);

    // Whether the player is looking at the game; whoever owns the window reports each change here. On the way out of
    // focus the stored settings are written out at once, since a phone may end a game in the background unasked.
    void setFocus(bool hasFocus);

    // Writes out the stored settings, for the end of the process; frames may still follow. True if nothing is left
    // unsaved. Destroying the game does the same.
    bool shutdown();

    scene::World& world() { return world_; }
    core::WallClock& clock() { return clock_; }
    storage::StoredSettings& settings() { return settings_; }
    std::uint64_t seed() const { return seed_; }

private:
    std::uint64_t seed_;
    core::WallClock clock_;
    core::Random random_;
    storage::StoredSettings settings_;
    core::Provided<core::WallClock> providedClock_{clock_};
    core::Provided<core::Random> providedRandom_{random_};
    core::Provided<storage::StoredSettings> providedSettings_{settings_};

    // Last, so that its parting hooks still find the services, and what they save is stored.
    scene::World world_;
};

} // namespace app
