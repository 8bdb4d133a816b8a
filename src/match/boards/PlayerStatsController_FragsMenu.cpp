/*
 * Picks the row's background colour: the local player's colour goes before the side's, but only
 * once the team number has passed the check.
 */
#include "match/boards/PlayerStatsController_FragsMenu.h"

#include "platform/ui/Image.h"

namespace match {

void PlayerStatsController_FragsMenu::setBackground(int numOfTeam, bool isLocalPlayer) {
    if (!PlayerStatsBackgroundImage || (numOfTeam != 1 && numOfTeam != 2)) return;
    if (isLocalPlayer)
        PlayerStatsBackgroundImage->setColor(localPlayer_Color);
    else
        PlayerStatsBackgroundImage->setColor(numOfTeam == 1 ? CT_Color : T_Color);
}

} // namespace match
