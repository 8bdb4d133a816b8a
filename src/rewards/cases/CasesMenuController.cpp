/*
 * Switches the case list between tier filters by storing the wanted filter first and fading
 * afterwards. A tab press records the tab and tier list, OnClosingTab fades the content out, and
 * the shared fade-finished event leads to OnOpeningTab, which fills the list and fades it in.
 * Enabling the page resets it to all cases unless showLastViewedCases has raised its flag
 * beforehand.
 */
#include "rewards/cases/CasesMenuController.h"

#include "menus/ContentWithTabsController.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "rewards/cases/ShowWeaponCasesMenu.h"

namespace rewards::cases {

namespace {

using menus::FadeAlphaCanvasGroup;

core::Handle<CasesMenuController> instance;
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

} // namespace

CasesMenuController* CasesMenuController::Instance() { return instance.get(); }

void CasesMenuController::onCreate() { instance = this; }

void CasesMenuController::onDestroy() {
    // Cleared only if it still points here, so a newer controller that has registered itself is
    // kept.
    if (instance.get() == this) instance = nullptr;
}

void CasesMenuController::onEnable() {
    if (!isShowLastViewedCalled) showAllWeaponCases(true);
    isShowLastViewedCalled = false;
}

void CasesMenuController::onDisable() {
    // The event belongs to the fade class, not to one fade, so a subscription left behind would
    // answer to fades of other screens.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CasesMenuController::OnFadeOutFinished);
    // Left in the middle of a filter change, the page would come back faded out with its tabs waiting for a fade
    // that never ends: the change is dropped and the list shown whole.
    isClosingStarted = false;
    if (allContentsTab) {
        if (auto* group = allContentsTab->get<ui::CanvasGroup>()) group->setAlpha(1);
    }
}

void CasesMenuController::showAllWeaponCases(bool startFromMainMenu) {
    lastViewedTab = 0;
    caseToShowList = {state::CaseTier::Common, state::CaseTier::Rare, state::CaseTier::Epic, state::CaseTier::Special};
    if (startFromMainMenu) {
        // Coming from the main menu, the list is filled at once, without fading out the old filter
        // first.
        if (allContentsTab) allContentsTab->setActive(true);
        if (ShowWeaponCasesMenuInst) ShowWeaponCasesMenuInst->showCasesFromCategory(caseToShowList);
    } else {
        OnClosingTab();
    }
    if (tabsFromMenu) tabsFromMenu->tabButtonClicked(0);
}

// The filter is stored even while a fade-out runs. Pressing Rare and then Epic during one fade
// starts no second fade, and the list opens on Epic.
void CasesMenuController::showTier(int tab, state::CaseTier tier) {
    lastViewedTab = tab;
    caseToShowList = {tier};
    OnClosingTab();
}

void CasesMenuController::showTab(int tab) {
    switch (tab) {
    case 1: showCommonWeaponCases(); break;
    case 2: showRareWeaponCases(); break;
    case 3: showEpicWeaponCases(); break;
    case 4: showSpecialWeaponCases(); break;
    default: showAllWeaponCases(false); break;
    }
}

void CasesMenuController::OnClosingTab() {
    auto* group = allContentsTab ? allContentsTab->get<ui::CanvasGroup>() : nullptr;
    // On an inactive page neither branch runs, as routines need an active object; only the stored
    // filter changes. Without a canvas group there is nothing to fade, so the list opens directly.
    if (group && isActiveAndEnabled() && !isClosingStarted) {
        isClosingStarted = true;
        FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.subscribe(this, &CasesMenuController::OnFadeOutFinished);
        startRoutine(FadeAlphaCanvasGroup::alphaFadeTo(group, 0, alphaFadeTime));
    } else if (!group && isActiveAndEnabled()) {
        OnOpeningTab();
    }
}

void CasesMenuController::OnFadeOutFinished() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CasesMenuController::OnFadeOutFinished);
    // Cleared before opening, so that a tab pressed during the fade-in can start a new change.
    isClosingStarted = false;
    OnOpeningTab();
}

void CasesMenuController::OnOpeningTab() {
    if (!allContentsTab) return;
    allContentsTab->setActive(true);
    if (ShowWeaponCasesMenuInst) ShowWeaponCasesMenuInst->showCasesFromCategory(caseToShowList);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, allContentsTab->get<ui::CanvasGroup>(), alphaFadeTime);
}

void CasesMenuController::showLastViewedCases() {
    // Must be raised before the page is activated: onEnable reads it, and would otherwise reset
    // the tab and filter. After leaving on tab 3, lastViewedTab is still 3 and the list still
    // holds Epic when OnOpeningTab fills it.
    isShowLastViewedCalled = true;
    object().setActive(true);
    // Spent whether or not the page was hidden, so that a later opening from the side bar starts at all cases.
    isShowLastViewedCalled = false;
    if (tabsFromMenu) tabsFromMenu->tabButtonClicked(lastViewedTab);
    OnOpeningTab();
}

} // namespace rewards::cases
