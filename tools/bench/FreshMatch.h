#pragma once

#include "app/Game.h"
#include "bench/Kinds.h"
#include "platform/core/TemporaryFolder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace match {
class GenericSpawnManager_modified;
}

namespace bench {

// How a bench's match is set up, as the choice of side would set it.
struct MatchSetup {
    std::string_view mode; // "DeathMatch" or "DefaultMatch".
    std::string map;       // A map, or one of the match yards of the drive tool.
    int team1Size = 1;     // Each including the player where the player is on that side.
    int team2Size = 1;
    int difficulty = 3;
    std::string_view playerSide = "Team1";
    int secondsToWin = 0; // 0: the game's own.
    // The side chosen as a player chooses it, by a finger on its button, and the player placed; else at once.
    bool sideTapped = false;
};

// One match of the real game in a data folder of its own, so that nothing an earlier match stored is read back:
// the map loaded, its choice of side made with the setup. `manager` is null, and `failure` says why, where the match
// did not start.
class FreshMatch {
public:
    FreshMatch(const Run& run, std::uint64_t seed, const MatchSetup& setup);
    // The same in the surroundings given (a window's screen size, say), with the data folder replaced.
    FreshMatch(app::Environment environment, const MatchSetup& setup);

    app::Game& game() { return game_; }
    scene::World& world() { return game_.world(); }
    match::GenericSpawnManager_modified* manager() const { return manager_; }
    const std::string& failure() const { return failure_; }

private:
    void start(const MatchSetup& setup);
    std::string tapSide(std::string_view side);

    core::TemporaryFolder folder_;
    app::Game game_;
    match::GenericSpawnManager_modified* manager_ = nullptr;
    std::string failure_;
};

} // namespace bench
