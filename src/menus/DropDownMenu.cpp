/*
 * Plays one animation forwards to open a panel and backwards to close it, with a timed routine
 * that finishes the closing.
 */
#include "menus/DropDownMenu.h"

#include "platform/scene/Object.h"

namespace menus {

namespace {
constexpr std::string_view kDirection = "Direction";
constexpr std::string_view kDropDownState = "UpperBarDropDownMenu";
} // namespace

void DropDownMenu::dropDownOpened() {
    // A closing still waiting would otherwise disable the animator and hide the panel just
    // reopened.
    scene::stopRoutine(closing_);
    if (dropDownMenusCanvas) dropDownMenusCanvas->setActive(true);
    isOpened = true;
    if (!animatorInst) return;
    // A finished closing leaves the animator disabled, so it must be enabled before playing.
    animatorInst->setEnabled(true);
    animatorInst->setFloat(kDirection, 1);
    animatorInst->play(std::string{animatorInst->currentState().name}, -1);
}

void DropDownMenu::dropDownClosed() {
    if (!isOpened) return;
    // Cleared before the animation ends, so toggle during the closing opens the panel again.
    isOpened = false;
    if (animatorInst) {
        animatorInst->setEnabled(true);
        animatorInst->setFloat(kDirection, -1);
        animatorInst->play(kDropDownState, -1, kClosingFrom);
    }
    closing_ = startRoutine(finishClosing());
}

scene::Routine DropDownMenu::finishClosing() {
    co_await scene::seconds(kSecondsToStop);
    if (animatorInst) animatorInst->setEnabled(false);
    co_await scene::seconds(kSecondsToHide);
    if (dropDownMenusCanvas) dropDownMenusCanvas->setActive(false);
}

} // namespace menus
