#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

// The settings screen's switches. Every handler writes one blackboard field at once; sound, frame cap, anti-aliasing
// and texture quality also reach the renderer and the listener at once, effects and decals reach each scene as it
// loads, and the rest is read where it is used. Whoever closes the screen saves; where `savesWhenTheGameIsLeft` is
// set, leaving the game while the screen is open (sending it to the background, closing its window) saves too, so a
// switch that shows a change keeps it. The main menu's screen sets it; a match's screen leaves it, since a save in
// the middle of a match would keep half of it.
namespace render {
class Graphics;
}

namespace settings {

class SettingsMenuController : public scene::Behaviour {
public:
    core::Handle<ui::Toggle> soundsToggle, secondaryAttackToggle, useLookOnAttackToggle, useLookOnJumpToggle,
        useLookOnBombToggle, useLookOnCrouchToggle, envDecalsToggle, envEffectsToggle, bloodToggle,
        capFPSto30Toggle; // The frame cap is optional.
    std::string languageChooserTemplate, adjustControlsTemplate, customizeCrosshairTemplate;
    bool savesWhenTheGameIsLeft = false;

    void toggleTheSound(bool on);
    void toggleTheSecondaryAttack(bool on);
    void toggleAttackLook(bool on);
    void toggleJumpLook(bool on);
    void toggleBombLook(bool on);
    void toggleCrouchLook(bool on);
    void toggleTheDecals(bool on);
    void toggleTheEffects(bool on);
    void toggleTheBlood(bool on);
    void toggleTheCapFPS(bool on);
    void chooseLanguage();
    void activateAdjustControlls();
    void activateCustomizeCrosshair();

    // The engine's target frame rate for the cap.
    static int targetFrameRate(bool cappedTo30) { return cappedTo30 ? 30 : 60; }

    // What the arrows of the two levels do at a new position: store the setting and apply it to the renderer, if
    // there is one. They give the setting stored.
    static int chooseAntiAliasing(render::Graphics* graphics, int position);
    static int chooseTextureQuality(render::Graphics* graphics, int position);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    void focusChanged(bool hasFocus);
};

} // namespace settings
