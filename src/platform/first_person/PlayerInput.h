#pragma once

#include "platform/core/Math.h"

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

// What the player asks for in one frame, whatever the hands: fingers on the touch controls, keys and a captured mouse,
// or the autopilot all fill the same small value, so that a frame's input can be recorded and played again.
namespace first_person {

// clang-format off
enum class Action {
    Attack, Zoom, Reload, Jump, Crouch, Run, Interact,
    Drop, Swap, Buy, Scoreboard, Options,
    NextWeapon, PreviousWeapon, Weapon1, Weapon2, Weapon3, Weapon4,
    Count
};
// clang-format on

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::Count);

// The names under which content and the game's touch buttons know the actions.
inline constexpr std::array<std::string_view, kActionCount> kActionNames{
    "Attack", "Zoom",       "Reload",  "Jump",       "Crouch",         "Run",     "Interact", "Drop",    "Swap",
    "Buy",    "Scoreboard", "Options", "NextWeapon", "PreviousWeapon", "Weapon1", "Weapon2",  "Weapon3", "Weapon4"};

std::optional<Action> actionNamed(std::string_view name);
std::string_view nameOf(Action action);

struct PlayerInput {
    core::Vec2 move; // Each axis -1..1: x to the right, y forward.
    core::Vec2 look; // Degrees of turn in this frame: x to the right, y up.
    std::bitset<kActionCount> held;

    bool isHeld(Action action) const { return held[static_cast<std::size_t>(action)]; }
    void hold(Action action, bool down = true) {
        if (down) held.set(static_cast<std::size_t>(action));
    }

    // Adds another source's wishes: moves add up to at most full deflection, looks add up, actions combine.
    void merge(const PlayerInput& other);

    bool isEmpty() const { return move == core::Vec2{} && look == core::Vec2{} && held.none(); }
    bool operator==(const PlayerInput&) const = default;
};

} // namespace first_person
