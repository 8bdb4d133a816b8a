#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Toggle.h"

// The general tab of an options screen: the sound switch, and the cloud icon that shows whether the stored cloud
// account flag is set. Once its account button was pressed it keeps the icon in step with that flag every frame.
// Like the settings screen it changes the state at once and never saves.
namespace settings {

class OptionsMenu_GeneralSettingsTab : public scene::Behaviour {
public:
    core::Handle<ui::Toggle> soundsToggle;
    core::Handle<scene::Object> FacebookCloudIcon;
    bool facebookBtnClicked = false;

    void toggleTheSound(bool val);
    void facebookBtnHasBeenClicked() { facebookBtnClicked = true; }
    // The listener's volume by the stored sound switch: 1 on, 0 off.
    static void changeAllSoundListeners();

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
};

} // namespace settings
