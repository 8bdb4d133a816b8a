#include "menus/UpdateAvailableController.h"
#include "scenes/kit/Panels.h"
#include "scenes/popups/OnlinePopUps.h"

namespace scenes::popups {

scene::Object* buildUpdatePopUp(scene::World& world) {
    kit::MessagePopupParts parts =
        kit::questionPopup(world, "Update", "There is a new update available!", "Update", "Later");
    parts.popup.root.setName("UpdateAvailablePopUp");
    // "Later" is the one way to close it, so that a forced update can take it away.
    parts.popup.close.object.setActive(false);
    auto& controller = parts.popup.root.addConfigured<menus::UpdateAvailableController>([&](auto& popUp) {
        popUp.updateMessage = parts.message;
        popUp.closeButton = parts.cancel->object;
        popUp.updateButton = parts.confirm->object;
    });
    parts.confirm->button.onClick.subscribe(&controller, &menus::UpdateAvailableController::updateButtonClicked);
    parts.cancel->button.onClick.subscribe(&controller, &menus::UpdateAvailableController::closeButtonClicked);
    return &parts.popup.root;
}

} // namespace scenes::popups
