#pragma once

#include "platform/first_person/HudOverlayBase.h"
#include "platform/ui/Text.h"

#include <string>

// The fight's HUD texts, written each frame from the player's hub: the rounds in the magazine over the spare ones,
// the health and the armour (each on the scale of 100, rounded up, never below 0), and the hint line where pick-ups
// and the like speak to the player. A hint fades in within a quarter of a second and out over `FadeDuration`; a new
// one starts again. Hints come as the hub's `HUDText`; the global "HUDText" (recipient, text) of a recipient within
// the player is passed on to it. Hints are shown literally, never as markup. A missing label is left out, and while
// the player is dead the ammunition keeps its last text.
namespace scenes::match::hud {

class zr_SimpleHUDMobile_modified : public first_person::HudOverlayBase {
public:
    float FadeDuration = 3;
    core::Handle<ui::Text> AmmoLabel_text;
    core::Handle<ui::Text> HealthLabel_text;
    core::Handle<ui::Text> ArmorLabel_text;
    core::Handle<ui::Text> HintsLabel;

    // The texts for the values given, as the labels show them.
    static std::string ammoText(int weaponIndex, int loaded, int spare);
    static std::string shareText(float share); // 0.355 -> "36".

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void OnMessage_HUDText(const std::string& message) override;

private:
    std::string m_PickupMessageMobile;
    float hintAge_ = -1; // Seconds since the hint began; below 0 while none shows.
};

} // namespace scenes::match::hud
