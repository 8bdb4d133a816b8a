#pragma once

#include <string>

// Leaving a match for the main menu: the per-life weapon state is cleared (weapons taken with a skin, the weapon
// record in use, the weapons picked up), the statistics store drops its match listeners, and the scene loader
// "LoadingObject" is asked for the main menu, or the scene is loaded directly where no loader stands.
namespace match {

struct MatchExit {
    static inline std::string mainMenuScene = "MainMenu";

    static void clearMatchState();
    static void toMainMenu();
};

} // namespace match
