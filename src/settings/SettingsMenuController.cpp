/*
 * Fills the switches from the blackboard when the screen starts and writes each later change
 * straight back, so the blackboard holds the settings and the widgets only show them. Sound and
 * the frame cap are also passed on to the platform in the same handler. The two level choosers are
 * static and get the renderer as an argument, so the arrow switchers can use them without a menu
 * object. The focus subscription, which saves the game, lasts from enable to disable.
 */
#include "settings/SettingsMenuController.h"

#include "platform/audio/AudioListener.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "settings/SwitcherWithArrows_AntialisingQualitySettings.h"
#include "settings/SwitcherWithArrows_TextureQualitySettings.h"
#include "state/GlobalVars.h"

namespace settings {

namespace {

state::Blackboard& vars() { return state::GlobalVars; }

// Set without a notification, so filling the screen does not run the handlers. A toggle the screen
// lacks is skipped.
void set(const core::Handle<ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->setIsOnWithoutNotify(on);
}

} // namespace

// Positions count from 1 and settings from 0: position 3 stores setting 2 and asks the renderer
// for 4 samples. Without a renderer the setting is still stored.
int SettingsMenuController::chooseAntiAliasing(render::Graphics* graphics, int position) {
    const int setting = SwitcherWithArrows_AntialisingQualitySettings::intToQuality(position);
    vars().antialiasingSettings = static_cast<state::AntialiasingSettingsModes>(setting);
    if (graphics) graphics->setAntiAliasing(SwitcherWithArrows_AntialisingQualitySettings::samplesAt(position));
    return setting;
}

// The position itself is the number of mip levels to drop: position 1 stores setting 2, High, and
// drops one level. It goes to the renderer unchecked, so callers must keep it within 0..3.
int SettingsMenuController::chooseTextureQuality(render::Graphics* graphics, int position) {
    const int setting = SwitcherWithArrows_TextureQualitySettings::intToQuality(position);
    vars().qualitySettings = static_cast<state::QualitySettingsModes>(setting);
    if (graphics) graphics->setDroppedMipLevels(position);
    return setting;
}

void SettingsMenuController::onStart() {
    set(soundsToggle, vars().isSoundActivated);
    // The toggle was set silently, so the volume has to be applied here as well.
    audio::AudioListener::setVolume(vars().changeAllAudioListeners());
    set(secondaryAttackToggle, vars().useAttackSecondaryButton);
    set(useLookOnAttackToggle, vars().attackButtonUseLook);
    set(useLookOnJumpToggle, vars().jumpButtonUseLook);
    set(useLookOnBombToggle, vars().bombC4ButtonUseLook);
    set(useLookOnCrouchToggle, vars().crouchButtonUseLook);
    set(envDecalsToggle, vars().isDecalsActivated);
    set(envEffectsToggle, vars().isEffectsActivated);
    set(bloodToggle, vars().isBloodActivated);
    set(capFPSto30Toggle, vars().isFPScappedTo30);
}

void SettingsMenuController::onEnable() {
    // The flag is read only when the screen is enabled; setting it later has no effect until the
    // next enable.
    if (!savesWhenTheGameIsLeft) return;
    if (auto* application = world().findSystem<window::Application>())
        application->focusChanged.subscribe(this, &SettingsMenuController::focusChanged);
}

// Does not look at the flag, so a subscription is removed even if the flag was cleared meanwhile.
void SettingsMenuController::onDisable() {
    if (auto* application = world().findSystem<window::Application>())
        application->focusChanged.unsubscribe(this, &SettingsMenuController::focusChanged);
}

void SettingsMenuController::focusChanged(bool hasFocus) {
    if (!hasFocus) vars().SaveGameData();
}

void SettingsMenuController::toggleTheSound(bool on) {
    vars().isSoundActivated = on;
    // The call is not told the new state, so the field must be written before it.
    audio::AudioListener::setVolume(vars().changeAllAudioListeners());
}

void SettingsMenuController::toggleTheSecondaryAttack(bool on) { vars().useAttackSecondaryButton = on; }
void SettingsMenuController::toggleAttackLook(bool on) { vars().attackButtonUseLook = on; }
void SettingsMenuController::toggleJumpLook(bool on) { vars().jumpButtonUseLook = on; }
void SettingsMenuController::toggleBombLook(bool on) { vars().bombC4ButtonUseLook = on; }
void SettingsMenuController::toggleCrouchLook(bool on) { vars().crouchButtonUseLook = on; }
void SettingsMenuController::toggleTheDecals(bool on) { vars().isDecalsActivated = on; }
void SettingsMenuController::toggleTheEffects(bool on) { vars().isEffectsActivated = on; }
void SettingsMenuController::toggleTheBlood(bool on) { vars().isBloodActivated = on; }

// The choice is stored even when there is no renderer to take the rate.
void SettingsMenuController::toggleTheCapFPS(bool on) {
    vars().isFPScappedTo30 = on;
    if (auto* graphics = world().findSystem<render::Graphics>()) graphics->setTargetFrameRate(targetFrameRate(on));
}

void SettingsMenuController::chooseLanguage() {
    // An empty template name turns the button into a no-op; the two openers below work the same
    // way.
    if (!languageChooserTemplate.empty()) world().instantiate(languageChooserTemplate);
}

void SettingsMenuController::activateAdjustControlls() {
    if (!adjustControlsTemplate.empty()) world().instantiate(adjustControlsTemplate);
}

void SettingsMenuController::activateCustomizeCrosshair() {
    if (!customizeCrosshairTemplate.empty()) world().instantiate(customizeCrosshairTemplate);
}

} // namespace settings
