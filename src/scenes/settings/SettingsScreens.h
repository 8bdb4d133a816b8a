#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"

#include <functional>
#include <string_view>

// The settings screens: the settings panel with its General, Graphics and Controls tabs (in the main menu's top bar
// and in a match), the crosshair editor and the touch-controls layout editor, which the panel opens as popups.
namespace scenes::settings {

inline constexpr std::string_view kCrosshairEditorPopUp = "Prefabs/PopUpMenus/CustomizeCrosshairPopUp";
inline constexpr std::string_view kLayoutEditorPopUp = "Prefabs/PopUpMenus/AdjustControlsPopUp";
inline constexpr core::Vec2 kSettingsPopupSize{912, 600};
// The settings of a match, without the language: the pause menu opens it.
inline constexpr std::string_view kInMatchSettingsPopUp = "Prefabs/PopUpMenus/InMatchSettingsPopUp";
inline constexpr std::string_view kNamePopUp = "Prefabs/PopUpMenus/ChangePlayerNamePopUp";

// Fills a popup's body with the tabs. In a match the language button is left out: the chooser reloads the menu,
// which would skip the match's own way out.
// `openLayoutEditor`, where given, opens the layout editor in place of its popup.
void settingsTabs(scene::Object& body, bool inMatch, std::function<void()> openLayoutEditor = {});

// The layout editor as the match's menu "AdjustControlsMenu": its close fades it out and calls `backToSettings`,
// which leads back to the match's settings.
void inMatchLayoutEditor(scene::Object& menu, std::function<void()> backToSettings);

// The player's info page: the name, the battle-point level and the statistics of both kinds of play.
void playerInfoPage(scene::Object& content);

// The statistics list of the top bar's popup: experience, prizes and both columns of counters.
void playerStatsList(scene::Object& body);

// The editors and the name popup as templates at the paths above.
void registerSettingsPopups(scene::Registry& registry);

} // namespace scenes::settings
