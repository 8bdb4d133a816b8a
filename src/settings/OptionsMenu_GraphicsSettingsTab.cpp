/*
 * Copies three stored switches into their toggles when the tab starts, and writes each one back
 * when its handler is given a new value.
 */
#include "settings/OptionsMenu_GraphicsSettingsTab.h"

#include "state/GlobalVars.h"

namespace settings {

void OptionsMenu_GraphicsSettingsTab::onStart() {
    // The toggles are set without notifying, so filling them in does not count as a change by the
    // player.
    if (envDecalsToggle) envDecalsToggle->setIsOnWithoutNotify(state::GlobalVars.isDecalsActivated);
    if (envEffectsToggle) envEffectsToggle->setIsOnWithoutNotify(state::GlobalVars.isEffectsActivated);
    if (bloodToggle) bloodToggle->setIsOnWithoutNotify(state::GlobalVars.isBloodActivated);
}

void OptionsMenu_GraphicsSettingsTab::toggleTheDecals(bool val) { state::GlobalVars.isDecalsActivated = val; }
void OptionsMenu_GraphicsSettingsTab::toggleTheEffects(bool val) { state::GlobalVars.isEffectsActivated = val; }
void OptionsMenu_GraphicsSettingsTab::toggleTheBlood(bool val) { state::GlobalVars.isBloodActivated = val; }

} // namespace settings
