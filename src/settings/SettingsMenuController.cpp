#include "settings/SettingsMenuController.h"

#include "platform/audio/AudioListener.h"
#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <array>

namespace settings {

namespace {

state::Blackboard& vars() { return state::GlobalVars; }

constexpr std::array kSamples{0, 2, 4, 8};
constexpr std::array<std::string_view, 4> kAntiAliasingNames{"Off", "X2", "X4", "X8"};
constexpr std::array<std::string_view, 4> kQualityNames{"Low", "Medium", "High", "Ultra"};

void set(const core::Handle<ui::Toggle>& toggle, bool on) {
    if (toggle) toggle->setIsOnWithoutNotify(on);
}

} // namespace

int AntiAliasingSwitcher::samplesAt(int position) {
    return position >= 1 && position <= 4 ? kSamples[static_cast<std::size_t>(position - 1)] : 0;
}

std::string AntiAliasingSwitcher::label(int setting) {
    // A stored value outside the names still reads as its number, so the label never claims a level it is not.
    const std::string name = setting >= 0 && setting < 4
                                 ? std::string{kAntiAliasingNames[static_cast<std::size_t>(setting)]}
                                 : std::to_string(setting);
    return "Antialising: " + name;
}

std::string TextureQualitySwitcher::label(int setting) {
    const std::string name = setting >= 0 && setting < 4 ? std::string{kQualityNames[static_cast<std::size_t>(setting)]}
                                                         : std::to_string(setting);
    return "Texture Quality: " + name;
}

int SettingsMenuController::chooseAntiAliasing(render::Graphics* graphics, int position) {
    const int setting = AntiAliasingSwitcher::intToQuality(position);
    vars().antialiasingSettings = static_cast<state::AntialiasingSettingsModes>(setting);
    if (graphics) graphics->setAntiAliasing(AntiAliasingSwitcher::samplesAt(position));
    return setting;
}

int SettingsMenuController::chooseTextureQuality(render::Graphics* graphics, int position) {
    const int setting = TextureQualitySwitcher::intToQuality(position);
    vars().qualitySettings = static_cast<state::QualitySettingsModes>(setting);
    if (graphics) graphics->setDroppedMipLevels(position);
    return setting;
}

void SettingsMenuController::onStart() {
    set(soundsToggle, vars().isSoundActivated);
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

void SettingsMenuController::toggleTheSound(bool on) {
    vars().isSoundActivated = on;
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

void SettingsMenuController::toggleTheCapFPS(bool on) {
    vars().isFPScappedTo30 = on;
    if (auto* graphics = world().findSystem<render::Graphics>()) graphics->setTargetFrameRate(targetFrameRate(on));
}

void SettingsMenuController::chooseLanguage() {
    if (!languageChooserTemplate.empty()) world().instantiate(languageChooserTemplate);
}

void SettingsMenuController::activateAdjustControlls() {
    if (!adjustControlsTemplate.empty()) world().instantiate(adjustControlsTemplate);
}

void SettingsMenuController::activateCustomizeCrosshair() {
    if (!customizeCrosshairTemplate.empty()) world().instantiate(customizeCrosshairTemplate);
}

} // namespace settings
