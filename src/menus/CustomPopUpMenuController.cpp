/*
 * Fades a popup in when it is enabled and destroys it after its closing fade. The end of the fade
 * arrives through a shared static event, so the subscription must last no longer than the closing.
 */
#include "menus/CustomPopUpMenuController.h"

#include "menus/FadeAlphaCanvasGroup.h"

namespace menus {

void CustomPopUpMenuController::openPopUpMenu() {
    // Drops a subscription left from an earlier closing; otherwise the end of the opening fade
    // would destroy the popup just opened.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CustomPopUpMenuController::OnFadeOutFinished);
    object().setActive(true);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void CustomPopUpMenuController::ClosePopUpMenu() {
    auto* group = object().get<ui::CanvasGroup>();
    // A second click during the closing fade is ignored, so only one fade-out is started.
    if (!isActiveAndEnabled() || isClosingStarted) return;
    if (!group) {
        object().destroy();
        return;
    }
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &CustomPopUpMenuController::OnFadeOutFinished);
}

void CustomPopUpMenuController::OnFadeOutFinished() {
    isClosingStarted = false;
    object().destroy();
}

void CustomPopUpMenuController::onDisable() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CustomPopUpMenuController::OnFadeOutFinished);
}

} // namespace menus

namespace menus {

void DestroyObjAfterAnim::DestroyMe() { object().destroy(); }

} // namespace menus
