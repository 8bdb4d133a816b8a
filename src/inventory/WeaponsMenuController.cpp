/*
 * Switches the weapons page between filtered lists, with a fade out and in around each rebuild. A
 * tab or model choice stores filterSelected and calls OnClosingTab; the end of that fade reaches
 * OnFadeOutFinished, and OnOpeningTab builds the list from the filter stored by then. The first
 * list after enabling skips the fades.
 */
#include "inventory/WeaponsMenuController.h"

#include "inventory/ShowWeaponsMenu.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace inventory {
namespace {

using menus::FadeAlphaCanvasGroup;
using state::GlobalVars;

bool pageOpen() { return GlobalVars.mainMenuOpenMenuNum == WeaponsMenuController::kPageNumber; }

} // namespace

void WeaponsMenuController::onStart() { showTabNumClicked(0); }

void WeaponsMenuController::onEnable() {
    // Must be set before showCategoryTab, which uses it up to show the list at once.
    isOpenedFromMainMenu = true;
    showCategoryTab(0);
}

void WeaponsMenuController::onDisable() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &WeaponsMenuController::OnFadeOutFinished);
    isClosingStarted = false;
    if (auto* group = allContentsTab ? allContentsTab->get<ui::CanvasGroup>() : nullptr) group->setAlpha(1);
}

void WeaponsMenuController::showCategoryTab(int tab) {
    showTabNumClicked(tab);
    // Stored even when a fade is running: if tab 1 and then tab 2 are chosen, OnOpeningTab builds
    // only the list of tab 2.
    filterSelected = categoryTabFilter(tab);
    if (isOpenedFromMainMenu) {
        isOpenedFromMainMenu = false;
        if (allContentsTab) allContentsTab->setActive(true);
        if (ShowWeaponsMenuInst) ShowWeaponsMenuInst->showWeaponsOfType(filterSelected);
        return;
    }
    OnClosingTab();
}

void WeaponsMenuController::showModel(const ModelFilter& filter) {
    filterSelected = modelFilter(filter);
    OnClosingTab();
}

void WeaponsMenuController::showTabNumClicked(int tabNum) {
    // Tab 0 passes whatever page is open, because onStart and onEnable ask for it without checking
    // the page number.
    if (!pageOpen() && tabNum != 0) return;
    shownTab_ = tabNum;
    if (showSelectedTab) showSelectedTab(tabNum);
}

void WeaponsMenuController::OnClosingTab() {
    if (!pageOpen() || !allContentsTab) return;
    auto* group = allContentsTab->get<ui::CanvasGroup>();
    if (!isActiveAndEnabled() || isClosingStarted) return;
    // With nothing to fade, the list is changed at once.
    if (!group) {
        OnOpeningTab();
        return;
    }
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &WeaponsMenuController::OnFadeOutFinished);
}

void WeaponsMenuController::OnFadeOutFinished() {
    // Dropped before OnOpeningTab starts the fade-in, whose own end could otherwise call this
    // again and rebuild the list.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &WeaponsMenuController::OnFadeOutFinished);
    isClosingStarted = false;
    OnOpeningTab();
}

void WeaponsMenuController::OnOpeningTab() {
    if (!allContentsTab) return;
    allContentsTab->setActive(true);
    // Rebuilt before the fade-in starts, so the new cards appear with it.
    if (ShowWeaponsMenuInst) ShowWeaponsMenuInst->showWeaponsOfType(filterSelected);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, allContentsTab->get<ui::CanvasGroup>(), alphaFadeTime);
}

} // namespace inventory
