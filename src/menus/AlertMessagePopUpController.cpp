/*
 * Shows a message whose close button stays locked for a while, then fades the alert out and
 * destroys it. The timer started in onStart sets isButtonUnloced, which DestroyClicked obeys and
 * onLateUpdate copies to the button.
 */
#include "menus/AlertMessagePopUpController.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/World.h"

namespace menus {

AlertMessagePopUpController* AlertMessagePopUpController::show(scene::World& world, std::string_view message) {
    auto* alert = world.instantiate<AlertMessagePopUpController>(kAlertMessagePopUp);
    if (alert && alert->alertMessageText) alert->alertMessageText->setText(message);
    return alert;
}

void AlertMessagePopUpController::onEnable() {
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void AlertMessagePopUpController::onStart() {
    object().root().keepAcrossScenes();
    startRoutine(unlockAfterLock());
}

scene::Routine AlertMessagePopUpController::unlockAfterLock() {
    co_await scene::seconds(kLockSeconds);
    // The setting is read after the wait, so stopAutoUnlockButton(false) called during the lock
    // keeps the button locked.
    isButtonUnloced = isAutoUnlockActivated;
}

void AlertMessagePopUpController::onLateUpdate() {
    if (closeButton && closeButton->isInteractable() != isButtonUnloced) closeButton->setInteractable(isButtonUnloced);
}

void AlertMessagePopUpController::DestroyClicked() {
    if (isButtonUnloced) OnClosing();
}

// Closes without testing the lock; only DestroyClicked does that.
void AlertMessagePopUpController::OnClosing() {
    FadeAlphaCanvasGroup::closeWithFade(*this, alphaFadeTime, isClosingStarted,
                                        &AlertMessagePopUpController::OnFadeOutFinished);
}

void AlertMessagePopUpController::OnFadeOutFinished() {
    // The event is static and shared by all fades, so a subscription left behind would react to
    // another object's fade.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &AlertMessagePopUpController::OnFadeOutFinished);
    object().root().destroy();
    isClosingStarted = false;
}

void AlertMessagePopUpController::onDisable() {
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &AlertMessagePopUpController::OnFadeOutFinished);
}

} // namespace menus
