#include "match/RootUI_Controller.h"

#include "match/CrosshairControl.h"
#include "match/GlobalFindObjects.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace match {

void RootUI_Controller::onStart() {
    using state::GlobalVars;
    // The fight is drawn at the stored resolution scaled by the player's choice, in whole pixels, and the picture
    // fills the screen: the screen and the HUD keep their size. The main menu draws at the screen's own again. An
    // unset resolution leaves the drawing alone.
    if (auto* graphics = world().findSystem<render::Graphics>();
        graphics && GlobalVars.defaultResolution != core::Vec2{}) {
        const int percent = GlobalVars.screenScalePercentSelected;
        graphics->setResolution(percent >= 100
                                    ? core::IVec2{}
                                    : core::IVec2{static_cast<int>(GlobalVars.defaultResolution.x * percent / 100),
                                                  static_cast<int>(GlobalVars.defaultResolution.y * percent / 100)});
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
