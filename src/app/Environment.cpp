/*
 * Picks the data folder: an unset or relative XDG_DATA_HOME gives way to HOME, so
 * HOME=/home/player leads to /home/player/.local/share/talmorix.
 */
#include "app/Environment.h"

#include <cstdlib>

namespace app {

std::filesystem::path userDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path{value ? value : ""};
    };
    const std::filesystem::path chosen = variable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : variable("HOME") / ".local" / "share") / "talmorix";
}

} // namespace app
