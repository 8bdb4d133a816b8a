/*
 * Builds the offline alert from the kit's parts and returns its root, with both the OK button and
 * the close button leading to the same handler.
 */
#include "menus/NoInternetConnectionController.h"
#include "scenes/kit/Panels.h"
#include "scenes/popups/OnlinePopUps.h"

namespace scenes::popups {

scene::Object* buildNoInternetPopUp(scene::World& world) {
    kit::MessagePopupParts parts = kit::alertPopup(world, "Offline", "No Internet Connection!", "OK");
    // The kit's root is renamed, so a search by name has to use this one.
    parts.popup.root.setName("NoInternetConnectionPopUp");
    auto& controller = parts.popup.root.add<menus::NoInternetConnectionController>();
    parts.confirm->button.onClick.subscribe(&controller, &menus::NoInternetConnectionController::closeButtonClicked);
    parts.popup.close.button.onClick.subscribe(&controller, &menus::NoInternetConnectionController::closeButtonClicked);
    return &parts.popup.root;
}

} // namespace scenes::popups
