#pragma once

// Process-wide switches of the kind of play, which branches for online play test. Nothing in single-player play sets
// them, so a single-player device is always its own master. They return to these defaults when the game restarts.
namespace first_person {

struct GameplayFlags {
    static inline bool IsMultiplayer = false;

    // The device whose word counts for pick-ups, deaths and respawns.
    static inline bool IsMaster = true;

    // Defined beside the flags' reset, so that whatever asks this links the reset into the program too.
    static bool isAuthority();
};

} // namespace first_person
