#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

#include <string_view>
#include <vector>

namespace drive {

inline constexpr std::string_view kBotArena = "BotArena";

// How one round of the arena ended.
struct ArenaRound {
    float seconds = 0;
    int winner = 0; // 1 or 2; 0 for a round that ran out of time.
};

// Runs the arena's rounds: four stand-in bots a side, armed from the hard table, start at their ends; a round ends
// when one side has nobody standing, or unfinished after `kLongestRound` game seconds. The next begins at once.
class ArenaReferee : public scene::Behaviour {
public:
    static constexpr float kLongestRound = 180;
    int botsPerTeam = 4;

    core::Event<const ArenaRound&> roundEnded;

    // What a measurement samples each frame: every bot standing and whether it wants to move.
    const std::vector<core::Handle<scene::Object>>& bots() const { return bots_; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void startRound();
    void spawn(int team, int index);

    std::vector<core::Handle<scene::Object>> bots_;
    float roundStarted_ = 0;
};

// A developers' walkable test map for the bots: a floor with walls that have gaps, boxes and a ramp, its walkable
// surface built when it loads, and two teams of stand-in bots fighting round after round. It is not one of the
// game's scenes.
void registerBotArena(scene::Registry& registry);

} // namespace drive
