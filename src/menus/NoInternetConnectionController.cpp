/*
 * Uses one fade routine for both opening and closing, with its last argument deciding whether the
 * popup is destroyed at the end.
 */
#include "menus/NoInternetConnectionController.h"

#include "platform/core/Math.h"
#include "platform/scene/Object.h"

namespace menus {

void NoInternetConnectionController::onEnable() {
    if (ui::CanvasGroup* group = object().get<ui::CanvasGroup>()) {
        group->setAlpha(0);
        startRoutine(fade(0, 1, false));
    }
}

void NoInternetConnectionController::closeButtonClicked() {
    if (!isActiveAndEnabled() || isClosingStarted) return;
    if (object().get<ui::CanvasGroup>()) {
        isClosingStarted = true;
        // An opening fade may still be running and would go on writing the alpha against the
        // closing one. The new fade starts from the current alpha, so a popup closed at 0.4 goes
        // from 0.4 to 0 without a jump.
        stopAllRoutines();
        startRoutine(fade(object().get<ui::CanvasGroup>()->alpha(), 0, true));
    } else {
        OnFadeOutFinished();
    }
}

scene::Routine NoInternetConnectionController::fade(float from, float to, bool thenDestroy) {
    for (float elapsed = 0; elapsed < alphaFadeTime; elapsed += co_await scene::nextFrame()) {
        if (ui::CanvasGroup* group = object().get<ui::CanvasGroup>())
            group->setAlpha(std::lerp(from, to, elapsed / alphaFadeTime));
    }
    // The loop stops short of the end value, so it is set exactly here. With a fade time of 0 the
    // loop is skipped and this alone sets it.
    if (ui::CanvasGroup* group = object().get<ui::CanvasGroup>()) group->setAlpha(to);
    if (thenDestroy) OnFadeOutFinished();
}

void NoInternetConnectionController::OnFadeOutFinished() {
    object().destroy();
    isClosingStarted = false;
}

} // namespace menus
