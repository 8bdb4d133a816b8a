/*
 * Both buttons destroy the popup, but only rating opens the store page and saves a flag.
 */
#include "menus/RateBoxController.h"

#include "menus/OnlineLinks.h"
#include "state/GlobalVars.h"

namespace menus {

void RateBoxController::onCreate() {
    object().keepAcrossScenes();
    if (rateButton) rateButton->setActive(!OnlineLinks::current().storePage().empty());
}

void RateBoxController::rateButtonClicked() {
    openStorePage();
    // Set before the save, which would otherwise miss it.
    state::GlobalVars.isGameRatedWithRateBox = true;
    state::GlobalVars.SaveGameData();
    object().destroy();
}

void RateBoxController::closeButtonClicked() { object().destroy(); }

} // namespace menus
