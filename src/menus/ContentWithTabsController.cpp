/*
 * Switches a page between tab panels, with a fade in one class and at once in the other. A click
 * records the panel to open and starts closing the active one; the end of that fade hides it and
 * opens whichever panel is recorded by then.
 */
#include "menus/ContentWithTabsController.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/Object.h"

namespace menus {

// Gives null for a number without a panel, so a button that has none opens nothing.
scene::Object* ContentWithTabsController::panel(int number) const {
    if (number < 0 || number >= static_cast<int>(tabContents.size())) return nullptr;
    return tabContents[static_cast<std::size_t>(number)].get();
}

void ContentWithTabsController::onStart() {
    if (showSelectedTab) showSelectedTab(0);
    for (std::size_t i = 1; i < tabContents.size(); ++i)
        if (tabContents[i]) tabContents[i]->setActive(false);
    if (scene::Object* first = panel(0)) {
        first->setActive(true);
        openingTab = first;
        OnOpeningTab();
    }
}

void ContentWithTabsController::tabButtonClicked(int tabNum) {
    if (tabNum < 0 || tabNum >= static_cast<int>(tabButtons.size())) tabNum = 0;
    if (showSelectedTab) showSelectedTab(tabNum);
    openingTab = panel(tabNum);
    for (const auto& content : tabContents) {
        if (!content || !content->isActive()) continue;
        closingTab = content;
        OnClosingTab();
    }
}

void ContentWithTabsController::OnClosingTab() {
    if (!closingTab || !isActiveAndEnabled()) return;
    auto* group = closingTab->get<ui::CanvasGroup>();
    // A panel without a canvas group cannot fade, so the switch is made at once.
    if (!group) {
        closingTab->setActive(false);
        OnOpeningTab();
        return;
    }
    // A click during a fade changes only openingTab. Going from tab 0 to 1 and then quickly to 2
    // fades panel 0 out once and opens panel 2; panel 1 is not shown.
    if (isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &ContentWithTabsController::OnFadeOutFinished);
}

void ContentWithTabsController::OnOpeningTab() {
    if (!openingTab) return;
    openingTab->setActive(true);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, openingTab->get<ui::CanvasGroup>(), alphaFadeTime);
}

void ContentWithTabsController::OnFadeOutFinished() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &ContentWithTabsController::OnFadeOutFinished);
    if (closingTab) closingTab->setActive(false);
    isClosingStarted = false;
    OnOpeningTab();
}

void ContentWithTabsController::showOnly(scene::Object* shown) {
    for (const auto& content : tabContents)
        if (content && content.get() != shown) content->setActive(false);
    if (!shown) return;
    shown->setActive(true);
    // An interrupted fade can leave the panel partly transparent, so full opacity is restored.
    if (auto* group = shown->get<ui::CanvasGroup>()) group->setAlpha(1);
}

void ContentWithTabsController::onDisable() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &ContentWithTabsController::OnFadeOutFinished);
    // Hidden mid-switch, the fades stop with it: the switch is finished here, or the tabs would wait for good.
    if (isClosingStarted) {
        isClosingStarted = false;
        showOnly(openingTab.get());
    }
    if (refreshTabOnDisable) {
        // Sets the buttons and openingTab to tab 0; showOnly then settles the panels without
        // waiting for a fade.
        tabButtonClicked(0);
        showOnly(openingTab.get());
    }
}

// An index out of range leaves all panels hidden, with no fallback to tab 0, though
// showSelectedTab still receives it.
void FilterWeaponsWithTabsController::tabButtonClicked(int tabNum) {
    for (const auto& content : tabContents)
        if (content) content->setActive(false);
    if (showSelectedTab) showSelectedTab(tabNum);
    if (tabNum >= 0 && tabNum < static_cast<int>(tabContents.size()))
        if (const auto& content = tabContents[static_cast<std::size_t>(tabNum)]) content->setActive(true);
}

void FilterWeaponsWithTabsController::activateFirstTab() {
    object().setActive(true);
    tabButtonClicked(0);
}

} // namespace menus
