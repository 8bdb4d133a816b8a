/*
 * Fills the update popup and decides when it may close. `onCreate` settles whether the update
 * button shows; `showUpdatePopUp` then stores whether the update is really forced, and both click
 * handlers read that flag before they destroy the object.
 */
#include "menus/UpdateAvailableController.h"

#include "menus/OnlineLinks.h"

namespace menus {

bool UpdateAvailableController::hasStorePage() { return !OnlineLinks::current().storePage().empty(); }

void UpdateAvailableController::onCreate() {
    object().keepAcrossScenes();
    if (updateButton) updateButton->setActive(hasStorePage());
}

void UpdateAvailableController::showUpdatePopUp(std::string_view message, bool forced, std::string_view) {
    forceUpdate = forced && hasStorePage();
    if (updateMessage) updateMessage->setText(message);
    if (forceUpdate && closeButton) closeButton->setActive(false);
}

void UpdateAvailableController::updateButtonClicked() {
    openStorePage();
    if (!forceUpdate) object().destroy();
}

void UpdateAvailableController::closeButtonClicked() {
    if (!forceUpdate) object().destroy();
}

} // namespace menus
