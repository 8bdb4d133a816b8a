#include "menus/UpdateAvailableController.h"

#include "menus/OnlineLinks.h"

namespace menus {

void UpdateAvailableController::onCreate() {
    object().keepAcrossScenes();
    if (updateButton) updateButton->setActive(!OnlineLinks::current().storePage().empty());
}

void UpdateAvailableController::showUpdatePopUp(std::string_view message, bool forced, std::string_view) {
    forceUpdate = forced;
    if (updateMessage) updateMessage->setText(message);
    if (forced && closeButton) closeButton->setActive(false);
}

void UpdateAvailableController::updateButtonClicked() {
    openStorePage();
    if (!forceUpdate) object().destroy();
}

void UpdateAvailableController::closeButtonClicked() {
    if (!forceUpdate) object().destroy();
}

} // namespace menus
