#pragma once

#include "platform/scene/Object.h"

namespace menus {
class SideBarMenuController;
class UpperBarController;
} // namespace menus
namespace rewards::missions {
class DailyMissionsController;
}

// The daily-missions page of the main menu (side-bar page 3): one row a mission with its text, rewards, progress
// and what can be done with it, and the badge on the side bar's button while something new waits there.
namespace scenes::main_menu {

rewards::missions::DailyMissionsController& missionsPage(scene::Object& content, menus::SideBarMenuController& sideBar);

} // namespace scenes::main_menu
