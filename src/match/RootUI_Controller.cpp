#include "match/RootUI_Controller.h"

#include "match/CrosshairControl.h"
#include "match/GlobalFindObjects.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"

namespace match {

void RootUI_Controller::onStart() {
    using state::GlobalVars;
    // The stored resolution scaled by the player's choice, whole pixels; an unset resolution leaves the screen alone.
    if (auto* application = world().findSystem<window::Application>();
        application && GlobalVars.defaultResolution != core::Vec2{}) {
        const float share = static_cast<float>(GlobalVars.screenScalePercentSelected) / 100;
        application->setScreenSize({static_cast<int>(GlobalVars.defaultResolution.x * share),
                                    static_cast<int>(GlobalVars.defaultResolution.y * share)});
    }
    GlobalFindObjects::RootUI_ControllerInst = this;
}

void RootUI_Controller::onDestroy() {
    if (GlobalFindObjects::RootUI_ControllerInst.get() == this) GlobalFindObjects::RootUI_ControllerInst = nullptr;
}

CrosshairControl* RootUI_Controller::crosshair() const { return crosshairOwner ? CrosshairControllerInst : nullptr; }

void RootUI_Controller::showBaseCrosshair() {
    if (auto* control = crosshair()) control->showBaseCrossHair(true);
}

void RootUI_Controller::hideBaseCrosshair() {
    if (auto* control = crosshair()) control->showBaseCrossHair(false);
}

void RootUI_Controller::showSniperCrosshair(bool showBaseCross) {
    if (auto* control = crosshair()) control->showSniperCrossHair(true, showBaseCross);
}

void RootUI_Controller::hideSniperCrosshair(bool showBaseCross) {
    if (auto* control = crosshair()) control->showSniperCrossHair(false, showBaseCross);
}

} // namespace match
