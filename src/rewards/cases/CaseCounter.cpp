/*
 * Shows how many cases or keys the player has and routes the tier buttons. Every frame `show` asks
 * the derived class for its total, while a button press asks it for the count that picks the
 * destination: no value does nothing, 0 or less opens the store, and more opens the cases page at
 * the tier's tab.
 */
#include "rewards/cases/CaseCounter.h"

#include "menus/ContentWithTabsController.h"
#include "menus/DropDownMenu.h"
#include "menus/SideBarMenuController.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/cases/CaseKeys.h"
#include "rewards/cases/CasesMenuController.h"

namespace rewards::cases {

void CaseCounter::show() {
    if (textField) textField->setText(fmt::format("x{}", count()));
}

void CaseCounter::openMenuOrStore(state::CaseTier tier) {
    const std::optional<int> decides = countFor(tier);
    if (!decides) return;
    if (*decides <= 0) {
        if (SideBarMenuControllerInst) SideBarMenuControllerInst->tabButtonClicked(kStorePage);
        return;
    }
    // A counter away from the cases page finds the page's menu and tabs when pressed.
    CasesMenuController* menu =
        CasesMenuControllerInst ? CasesMenuControllerInst.get() : CasesMenuController::Instance();
    // The counter's own tabs come first, then the menu's; with neither, the tab step is skipped
    // and the rest still runs.
    menus::ContentWithTabsController* tabs =
        CasesHolderTabs ? CasesHolderTabs.get() : (menu ? menu->tabsFromMenu.get() : nullptr);
    if (SideBarMenuControllerInst) SideBarMenuControllerInst->tabButtonClicked(kCasesPage);
    // Tabs are numbered one above the tier's enum value, and the tabs and the menu must get the
    // same number to agree on the tier shown.
    if (tabs) tabs->tabButtonClicked(static_cast<int>(tier) + 1);
    if (menu) menu->showTab(static_cast<int>(tier) + 1);
    if (BuyCasesDropDown) BuyCasesDropDown->dropDownClosed();
    if (BuyKeysDropDown) BuyKeysDropDown->dropDownClosed();
}

int ShowCasesNumber::count() {
    const CasesWithWeaponsController* cases = CasesWithWeaponsController::Instance();
    if (!cases) return 0;
    long long total = 0;
    for (state::CaseTier tier : casesToShowNum)
        total +=
            std::ranges::count_if(cases->allCasesList, [&](const auto& owned) { return owned.tierOfCase == tier; });
    // The sum is clamped to the range of `int`. With 2 Common cases and 1 Rare, the list Common,
    // Rare, Common gives 2 + 1 + 2 = 5.
    casesNum = state::saturatingAdd(0, total);
    return casesNum;
}

int ShowKeysNumber::count() {
    long long total = 0;
    for (state::CaseTier tier : keysToShowNum)
        total += keysOf(tier).value_or(0);
    keysNum = state::saturatingAdd(0, total);
    return keysNum;
}

// Looks at the pressed tier alone, so the button can lead to the store while the total shown is
// above 0.
std::optional<int> ShowKeysNumber::countFor(state::CaseTier tier) { return keysOf(tier); }

} // namespace rewards::cases
