/*
 * Switches pages in two halves joined by an event. `tabButtonClicked` stores the choice, starts
 * the fade-out and notes the page to open; `OnFadeOutFinished` then hides the old page and calls
 * `OnOpeningMenu` for whichever page `openingMenu` holds by then. `isClosingStarted` guards the
 * time between, so a second click cannot start another fade. At the start there is nothing to fade
 * out, so `onStart` opens the stored page directly.
 */
#include "menus/SideBarMenuController.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace menus {

namespace {
constexpr std::string_view kLabelsState = "sideBarButtonAnim";
constexpr std::string_view kDirection = "Direction";
} // namespace

// Null for a number outside the list, such as -1, or 7 with seven entries, and for an empty entry.
scene::Object* SideBarMenuController::page(int number) const {
    if (number < 0 || number >= static_cast<int>(menuObjects.size())) return nullptr;
    return menuObjects[static_cast<std::size_t>(number)].get();
}

void SideBarMenuController::showTab(int number) const {
    if (showSelectedTab) showSelectedTab(number);
}

void SideBarMenuController::onStart() {
    showTab(-1);
    for (const auto& menu : menuObjects)
        if (menu) menu->setActive(false);
    const int shown = state::GlobalVars.mainMenuOpenMenuNum;
    showTab(shown);
    if (scene::Object* menu = page(shown)) {
        openingMenu = menu;
        OnOpeningMenu();
    }
}

void SideBarMenuController::tabButtonClicked(int tabNum) {
    if (tabNum == state::GlobalVars.mainMenuOpenMenuNum) return;
    state::GlobalVars.mainMenuOpenMenuNum = tabNum;
    showTab(-1);
    for (const auto& menu : menuObjects) {
        if (!menu || !menu->isActive()) continue;
        closingMenu = menu;
        OnClosingMenu();
    }
    showTab(tabNum);
    // Set even while a fade runs. Going from page 0 to 1 and back to 0 before it ends leaves page
    // 0 here, which is then switched off and faded in again.
    openingMenu = page(tabNum);
}

void SideBarMenuController::OnOpeningMenu() {
    if (!openingMenu) return;
    openingMenu->setActive(true);
    if (openingMenu->name() == kHomeMenuCanvas) {
        for (const auto& label : sideBarButtonLabels) {
            if (!label) continue;
            label->setEnabled(true);
            label->setFloat(kDirection, -1);
            label->play(kLabelsState, -1, kLabelsReturnFrom);
        }
    }
    FadeAlphaCanvasGroup::fadeInFromZero(*this, openingMenu->get<ui::CanvasGroup>(), alphaFadeTime);
}

void SideBarMenuController::OnClosingMenu() {
    if (!closingMenu || !isActiveAndEnabled() || isClosingStarted) return;
    auto* group = closingMenu->get<ui::CanvasGroup>();
    if (!group) return;
    isClosingStarted = true;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.subscribe(this, &SideBarMenuController::OnFadeOutFinished);
    if (closingMenu->name() == kHomeMenuCanvas) {
        for (const auto& label : sideBarButtonLabels) {
            if (!label) continue;
            label->setEnabled(true);
            label->setFloat(kDirection, 1);
            label->play(std::string{label->currentState().name}, -1);
        }
    }
    // Growth starts from 1 each time, and `OnFadeOutFinished` puts 1 back so that the page does
    // not reopen at 1.2.
    scene::Object* grown = closingMenu->child(0);
    if (grown) grown->setLocalScale(core::Vec3{1});
    startRoutine(FadeAlphaCanvasGroup::alphaFadeTo(group, 0, alphaFadeTime, grown, core::Vec3{kClosingGrowth}));
}

void SideBarMenuController::OnFadeOutFinished() {
    // The subscription lasts for one fade-out; the next one subscribes anew.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &SideBarMenuController::OnFadeOutFinished);
    if (closingMenu) {
        closingMenu->setActive(false);
        if (scene::Object* grown = closingMenu->child(0)) grown->setLocalScale(core::Vec3{1});
    }
    isClosingStarted = false;
    OnOpeningMenu();
}

} // namespace menus
