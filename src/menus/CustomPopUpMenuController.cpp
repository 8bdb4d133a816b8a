#include "menus/CustomPopUpMenuController.h"

#include "menus/FadeAlphaCanvasGroup.h"

namespace menus {

void CustomPopUpMenuController::openPopUpMenu() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CustomPopUpMenuController::OnFadeOutFinished);
    object().setActive(true);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void CustomPopUpMenuController::ClosePopUpMenu() {
    auto* group = object().get<ui::CanvasGroup>();
    if (!isActiveAndEnabled() || isClosingStarted) return;
    if (!group) {
        object().destroy();
        return;
    }
    isClosingStarted = true;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.subscribe(this, &CustomPopUpMenuController::OnFadeOutFinished);
    startRoutine(FadeAlphaCanvasGroup::alphaFadeTo(group, 0, alphaFadeTime));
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
