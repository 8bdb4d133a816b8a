#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Toggle.h"

// The graphics tab of an options screen: decals, effects and blood, each stored at once. Decals and effects reach the
// scenes loaded after the change; nothing here saves.
namespace settings {

class OptionsMenu_GraphicsSettingsTab : public scene::Behaviour {
public:
    core::Handle<ui::Toggle> envDecalsToggle, envEffectsToggle, bloodToggle;

    void toggleTheDecals(bool val);
    void toggleTheEffects(bool val);
    void toggleTheBlood(bool val);

protected:
    void onStart() override;
};

} // namespace settings
