#pragma once

#include "platform/scene/Behaviour.h"

namespace ui {
class Image;
class Text;
} // namespace ui

// The match HUD root's registry entry: it applies the player's screen scale when the match starts and forwards the
// weapons' and the scope's requests to show or hide the crosshair and the sniper overlay.
namespace match {

class CrosshairControl;

class RootUI_Controller : public scene::Behaviour {
public:
    core::Handle<ui::Text> ammoLabel_textField;
    core::Handle<ui::Text> healthLabel_textField;
    core::Handle<ui::Image> healthBar_Image;
    core::Handle<scene::Object> hintsLabelObj;
    core::Handle<scene::Object> zoomButtonInst;
    CrosshairControl* CrosshairControllerInst = nullptr; // Lives on the HUD beside this root.
    core::Handle<scene::Behaviour> crosshairOwner;       // Tells whether it still does.

    void showBaseCrosshair();
    void hideBaseCrosshair();
    void showSniperCrosshair(bool showBaseCross);
    void hideSniperCrosshair(bool showBaseCross);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    CrosshairControl* crosshair() const;
};

} // namespace match
