/*
 * Shows the stored sound switch and cloud flag, and passes a changed sound switch straight on to
 * the audio listener.
 */
#include "settings/OptionsMenu_GeneralSettingsTab.h"

#include "platform/audio/AudioListener.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace settings {

void OptionsMenu_GeneralSettingsTab::changeAllSoundListeners() {
    audio::AudioListener::setVolume(state::GlobalVars.changeAllAudioListeners());
}

void OptionsMenu_GeneralSettingsTab::onStart() {
    // Set without notifying, so that showing the stored value is not taken for a press by the
    // player.
    if (soundsToggle) soundsToggle->setIsOnWithoutNotify(state::GlobalVars.isSoundActivated);
    changeAllSoundListeners();
}

void OptionsMenu_GeneralSettingsTab::onEnable() {
    if (FacebookCloudIcon) FacebookCloudIcon->setActive(state::GlobalVars.isFacebookConnected);
}

void OptionsMenu_GeneralSettingsTab::onUpdate() {
    if (!facebookBtnClicked || !FacebookCloudIcon) return;
    // Comparing first means the icon is switched only in a frame where it differs from the flag.
    if (FacebookCloudIcon->isActiveSelf() != state::GlobalVars.isFacebookConnected)
        FacebookCloudIcon->setActive(state::GlobalVars.isFacebookConnected);
}

void OptionsMenu_GeneralSettingsTab::toggleTheSound(bool val) {
    state::GlobalVars.isSoundActivated = val;
    changeAllSoundListeners();
}

} // namespace settings
