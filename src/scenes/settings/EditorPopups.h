#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"

// Builders of the two editor templates, kept apart from the settings tabs.
namespace scenes::settings {

// Above the settings popup that opens them.
inline constexpr int kEditorSortOrder = 20;

void crosshairEditorPopup(scene::Object& root);
void layoutEditorPopup(scene::Object& root);
// The editor's objects under `root`, a screen or a menu; the close button is left to the caller to bind.
ui::Button& layoutEditor(scene::Object& root);
void namePopup(scene::Object& root);
void inMatchSettingsPopup(scene::Object& root);

} // namespace scenes::settings
