#include "scenes/settings/EditorPopups.h"
#include "scenes/settings/SettingsScreens.h"

namespace scenes::settings {

void registerSettingsPopups(scene::Registry& registry) {
    registry.addTemplate(kCrosshairEditorPopUp, crosshairEditorPopup);
    registry.addTemplate(kLayoutEditorPopUp, layoutEditorPopup);
    registry.addTemplate(kNamePopUp, namePopup);
}

} // namespace scenes::settings
