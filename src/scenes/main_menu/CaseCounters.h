#pragma once

#include "scenes/kit/Bars.h"
#include "scenes/kit/Buttons.h"
#include "state/Vocabulary.h"

namespace menus {
class ContentWithTabsController;
class SideBarMenuController;
} // namespace menus

namespace rewards::cases {
class CasesMenuController;
}

// The counters of the player's cases and keys: "x" and the number of one tier, on a button in the tier's colour that
// leads to the cases page at that tier, or to the store when there is nothing of it.
namespace scenes::main_menu {

enum class Counted { Cases, Keys };

// Without the cases page's menu and tabs, the button finds them when pressed. `withIcon` puts the case's or key's icon
// beside the number, for a counter that nothing else names.
kit::ButtonParts tierCounterButton(scene::Object& parent, Counted counted, state::CaseTier tier, core::Vec2 size,
                                   bool withIcon, menus::SideBarMenuController& sideBar,
                                   rewards::cases::CasesMenuController* menu = nullptr,
                                   menus::ContentWithTabsController* tabs = nullptr);

// The home page's panel: the player's cases and keys of each tier, each a way to those cases.
scene::Object& caseCountersPanel(scene::Object& content, menus::SideBarMenuController& sideBar);

// Two counters at the front of the top bar's wallet, of all the player's cases and of all their keys. Each drops
// down the counters of the four tiers, which lead on as the home page's do and close both drop-downs; a tap beside
// an open drop-down closes it. The bar's title makes room for them.
void caseDropDowns(scene::Object& barCanvas, const kit::TopBarParts& top, menus::SideBarMenuController& sideBar);

} // namespace scenes::main_menu
