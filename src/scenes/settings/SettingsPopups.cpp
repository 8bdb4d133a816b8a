/*
 * Builds the settings popup of a match and registers the templates of the settings popups by path.
 */
#include "scenes/settings/EditorPopups.h"
#include "scenes/settings/SettingsScreens.h"

#include "localization/LocalizeTextField.h"
#include "menus/CustomPopUpMenuController.h"
#include "platform/ui/Canvas.h"
#include "scenes/kit/Panels.h"
#include "state/GlobalVars.h"

namespace scenes::settings {

namespace kit = scenes::kit;

void inMatchSettingsPopup(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "SETTINGS", kSettingsPopupSize);
    // One below the editors, so that an editor opened from these settings appears above them.
    root.get<ui::Canvas>()->setSortOrder(kEditorSortOrder - 1);
    popup.title.object().add<localization::LocalizeTextField>();
    auto& closing = root.add<menus::CustomPopUpMenuController>();
    // Closing the settings is what stores them, as closing them in the main menu does.
    popup.close.button.onClick.subscribe(&closing, [&closing] {
        // Must stay here: with `true` passed to settingsTabs, the menu controller's own
        // `savesWhenTheGameIsLeft` is off.
        state::GlobalVars.SaveGameData();
        closing.ClosePopUpMenu();
    });
    settingsTabs(popup.body, true);
}

// A popup is found by these paths, so a new one needs its entry here.
void registerSettingsPopups(scene::Registry& registry) {
    registry.addTemplate(kCrosshairEditorPopUp, crosshairEditorPopup);
    registry.addTemplate(kLayoutEditorPopUp, layoutEditorPopup);
    registry.addTemplate(kNamePopUp, namePopup);
    registry.addTemplate(kInMatchSettingsPopUp, inMatchSettingsPopup);
}

} // namespace scenes::settings
