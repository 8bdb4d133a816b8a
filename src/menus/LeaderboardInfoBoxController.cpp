/*
 * Writes one leaderboard row into its widgets, skipping those that are not assigned.
 */
#include "menus/LeaderboardInfoBoxController.h"

#include "platform/scene/Object.h"

namespace menus {

void LeaderboardInfoBoxController::setData(int pos, std::string_view name, int value, bool isLocalPlayer) {
    if (playerPosition_txt) playerPosition_txt->setText(std::to_string(pos));
    if (playerName_txt) playerName_txt->setText(name);
    if (playerValue_txt) playerValue_txt->setText(std::to_string(value));
    // Switches the image's whole object, so anything beneath it follows.
    if (isLocalPlayerImage) isLocalPlayerImage->object().setActive(isLocalPlayer);
}

} // namespace menus
