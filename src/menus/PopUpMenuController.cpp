/*
 * Runs the popup's fades through `FadeAlphaCanvasGroup`, whose static finished event leads back
 * here to hide the popup.
 */
#include "menus/PopUpMenuController.h"

#include "menus/FadeAlphaCanvasGroup.h"

namespace menus {

void PopUpMenuController::onEnable() {
    // The event is shared between fades, so a subscription left over from an earlier closing could
    // hide the popup as it opens.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &PopUpMenuController::OnFadeOutFinished);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void PopUpMenuController::CloseThePopUp() {
    auto* group = object().get<ui::CanvasGroup>();
    if (!group || !isActiveAndEnabled() || isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &PopUpMenuController::OnFadeOutFinished);
}

void PopUpMenuController::OnFadeOutFinished() { object().setActive(false); }

void PopUpMenuController::onDisable() {
    // However the popup came to be disabled, it must accept a close request when shown again.
    isClosingStarted = false;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &PopUpMenuController::OnFadeOutFinished);
}

} // namespace menus
