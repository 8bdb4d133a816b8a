#include "localization/LocalizeTextField.h"
#include "match/zr_VexaMobileDemo.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"
#include "scenes/match/MatchHud.h"
#include "scenes/settings/SettingsScreens.h"

namespace scenes::match {

scene::Object& buildSettingsMenu(MatchHud& hud) {
    // The settings of the main menu without the language; closing leads back to the pause menu, whose closing
    // stores them.
    scene::Object& menu = menuObject(hud, "SettingsMenu");
    scene::Object& frame = kit::uiObject(menu, "SettingsPopup");
    kit::fill(frame);
    kit::PopupParts popup = kit::popupFrame(frame, "SETTINGS", settings::kSettingsPopupSize);
    popup.title.object().add<localization::LocalizeTextField>();
    popup.close.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenOptionsMenu(); });
    settings::settingsTabs(popup.body, true, [menus = hud.menus] { menus->OpenAdjustControlsMenu(); });
    return menu;
}

scene::Object& buildAdjustControlsMenu(MatchHud& hud) {
    // The touch layout editor over the paused fight; its close leads back to the settings.
    scene::Object& menu = menuObject(hud, "AdjustControlsMenu");
    settings::inMatchLayoutEditor(menu, [menus = hud.menus] { menus->OpenSettingsMenu(); });
    return menu;
}

} // namespace scenes::match
