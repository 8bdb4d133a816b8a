#pragma once

#include "combat/aim/CrosshairController.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"

#include <array>

// The crosshair in the middle of the HUD, drawn under `shape` from the stored settings that the crosshair editor
// writes (`GlobalVars`), by the same rule as the editor's preview (`settings::CrosshairPreview`): the style of the
// catalogue (a stored number outside it draws the first), the colour, the extra sizes of the outer and centre
// elements, the gap, and the whole crosshair's transparency. A hit marker of four strokes on the diagonals flashes
// round it on each body hit of the player's bullets: white for a hit, and for a kill red, longer and thicker. Each
// stroke has a dark edge, so that it reads over snow and sky as well as over shadow, and the marker lands a little
// larger and settles, which draws the eye at arm's length. While the aim help beside it (`aim`) says the view lies on
// an enemy, the crosshair is red. While the crosshair is dynamic (`GlobalVars::isCrosshairDynamic`), the outer elements
// glide apart with the spread of the gun in hand (`weapons`), 20 units per degree, easing out over a tenth of a second
// after each change, and the dynamic centre grows with them (a tenth larger for each unit); the fixed centre stays as
// it is, so the aim point stays sharp. A hit marker shows for 0.3 s.
//
// Sizes are canvas units (pixels on the 1280 x 720 reference screen).
namespace first_person {
class WeaponSelector;
}

namespace scenes::match::hud {

class HudCrosshair : public scene::Behaviour {
public:
    core::Handle<scene::Object> shape; // Holds the style's elements.
    core::Handle<combat::CrosshairController> aim;
    core::Handle<first_person::WeaponSelector> weapons;
    float timeTakenDuringLerp = 0.1f;
    int spreadMultiplierFactor = 20;

    // How far the bars stand apart for the spread now, in canvas units.
    float spreadShown() const { return spreadShown_; }
    // One stroke of the hit marker: its dark edge, turned along its diagonal, and the coloured stroke inside it.
    struct Marker {
        core::Handle<ui::Image> edge;
        core::Handle<ui::Image> stroke;
    };
    std::array<Marker, 4> markers; // Up left, up right, down left, down right.
    float markerSeconds = 0.3f;

    bool markerShown() const { return markerLeft_ > 0; }
    bool markerShowsKill() const { return markerKill_; }

    void showHit(bool killed) { activateHitMarker(true, killed); }
    // Shows the marker (red for a kill, white otherwise) for `markerSeconds`, or hides it and leaves it white.
    void activateHitMarker(bool isActivated, bool isKill);
    void deactivateHitMarker() { activateHitMarker(false, false); }
    void restyle();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void followSpread();

    void placeMarker(float grown);

    float markerLeft_ = 0;
    bool markerKill_ = false;
    float lastSpreadValue = 0;
    bool _isLerping = false;
    float _timeStartedLerping = 0;
    float spreadShown_ = 0;
};

} // namespace scenes::match::hud
