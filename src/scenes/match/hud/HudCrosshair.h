#pragma once

#include "combat/aim/CrosshairController.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"

#include <array>

// The crosshair in the middle of the HUD, drawn from the stored settings that the crosshair editor writes
// (`GlobalVars`): the style (0 four bars and a dot, 1 the bars alone, 2 the dot alone; a stored number outside these
// falls back to 0), the colour, the extra length and width of the bars and the dot, and the gap. A hit marker of four
// short ticks flashes round it on each body hit of the player's bullets, red when the hit killed. While the aim help
// beside it (`aim`) says the view lies on an enemy, the crosshair is red. While the crosshair is dynamic
// (`GlobalVars::isCrosshairDynamic`), the bars glide apart with the spread of the gun in hand (`weapons`), 20 units per
// degree, easing out over a tenth of a second after each change; the dot stays as it is, so the aim point stays sharp.
//
// Sizes are canvas units (pixels on the 1280 x 720 reference screen).
namespace first_person {
class WeaponSelector;
}

namespace scenes::match::hud {

class HudCrosshair : public scene::Behaviour {
public:
    enum class Style { BarsAndDot, Bars, Dot };
    static constexpr int kStyleCount = 3;

    // The style of a stored number.
    static Style styleOf(int stored);

    std::array<core::Handle<ui::Image>, 4> bars; // Up, down, left, right.
    core::Handle<ui::Image> dot;
    core::Handle<combat::CrosshairController> aim;
    core::Handle<first_person::WeaponSelector> weapons;
    float timeTakenDuringLerp = 0.1f;
    int spreadMultiplierFactor = 20;

    // How far the bars stand apart for the spread now, in canvas units.
    float spreadShown() const { return spreadShown_; }
    std::array<core::Handle<ui::Image>, 4> ticks; // The hit marker's.
    float markerSeconds = 0.18f;

    void showHit(bool killed);
    void restyle();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void followSpread();

    float markerLeft_ = 0;
    float lastSpreadValue = 0;
    bool _isLerping = false;
    float _timeStartedLerping = 0;
    float spreadShown_ = 0;
};

} // namespace scenes::match::hud
