/*
 * Ends the player's zoom when the component is disabled, fetching the player's hub only then if it
 * was not set.
 */
#include "combat/weapons/DisableZoomNotSnipers.h"

#include "match/GlobalFindObjects.h"
#include "platform/first_person/PlayerEventHub.h"

namespace combat {

void DisableZoomNotSnipers::onDisable() {
    if (!Player) Player = match::GlobalFindObjects::playerFPPlayerEventHandlerInst;
    if (Player) Player->Zoom.stop();
}

} // namespace combat
