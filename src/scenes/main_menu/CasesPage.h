#pragma once

#include "platform/scene/Registry.h"

namespace menus {
class SideBarMenuController;
}

// The cases page of the main menu (side-bar page 5) and the screens of a case that cover the whole menu, side bar
// included: the opening screen, the reveal of a won weapon, the preview of a case's weapon and the no-key popup.
namespace scenes::main_menu {

inline constexpr std::string_view kCaseButton = "Prefabs/Cases/CaseButton";
inline constexpr std::string_view kWeaponCardInCase = "Prefabs/Cases/WeaponCardInCase";
inline constexpr std::string_view kAttachableCard = "Prefabs/Cases/AttachableCard";

// Fills the page's content and builds the case screens beside the menu's canvas.
void casesPage(scene::Object& content, menus::SideBarMenuController& sideBar);

// The case button, the weapon card of a case and the attachable card.
void registerCaseTemplates(scene::Registry& registry);

} // namespace scenes::main_menu
