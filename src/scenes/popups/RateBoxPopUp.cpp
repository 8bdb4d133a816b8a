/*
 * Builds the rating question and returns its root; "Rate" has a handler of its own, while "Not
 * now" and the close button share the one that closes.
 */
#include "menus/RateBoxController.h"
#include "scenes/kit/Panels.h"
#include "scenes/popups/OnlinePopUps.h"

namespace scenes::popups {

scene::Object* buildRateBoxPopUp(scene::World& world) {
    kit::MessagePopupParts parts =
        kit::questionPopup(world, "Rate us", "Do you want to rate our game?", "Rate", "Not now");
    parts.popup.root.setName("RateBoxPopUp");
    // The message and the rate button's object are set in the configuring callback, while the
    // clicks are subscribed afterwards on the reference it returns.
    auto& controller = parts.popup.root.addConfigured<menus::RateBoxController>([&](auto& popUp) {
        popUp.rateMessage = parts.message;
        popUp.rateButton = parts.confirm->object;
    });
    parts.confirm->button.onClick.subscribe(&controller, &menus::RateBoxController::rateButtonClicked);
    parts.cancel->button.onClick.subscribe(&controller, &menus::RateBoxController::closeButtonClicked);
    parts.popup.close.button.onClick.subscribe(&controller, &menus::RateBoxController::closeButtonClicked);
    return &parts.popup.root;
}

} // namespace scenes::popups
