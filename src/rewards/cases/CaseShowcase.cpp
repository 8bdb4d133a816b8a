/*
 * Runs an endless loop that alternates between showing the next picture with a fade-in and fading
 * it out, with the fades as separate routines beside it.
 */
#include "rewards/cases/CaseShowcase.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/Object.h"

namespace rewards::cases {

void CaseShowcase::onEnable() {
    if (cycles()) startRoutine(cycle());
}

scene::Routine CaseShowcase::cycle() {
    for (;;) {
        // The flag flips before each wait, so a cycle started later continues from the right
        // phase. The hidden wait matches the default `alphaFadeTime`; a longer fade would still be
        // running when the next fade-in starts.
        if (isWeaponShowed) {
            isWeaponShowed = false;
            StartFadeOut();
            co_await scene::seconds(kHiddenSeconds);
        } else {
            isWeaponShowed = true;
            showNext();
            StartFadeIn();
            co_await scene::seconds(kShownSeconds);
        }
    }
}

void CaseShowcase::StartFadeIn() {
    if (!weaponImagesHolder) return;
    auto* group = weaponImagesHolder->get<ui::CanvasGroup>();
    if (!group) return;
    group->setAlpha(0);
    startRoutine(menus::FadeAlphaCanvasGroup::alphaFadeTo(group, 1, alphaFadeTime, {}, {}, true));
}

void CaseShowcase::StartFadeOut() {
    if (!weaponImagesHolder || !weaponImagesHolder->isActive()) return;
    auto* group = weaponImagesHolder->get<ui::CanvasGroup>();
    if (!group) return;
    startRoutine(menus::FadeAlphaCanvasGroup::alphaFadeTo(group, 0, alphaFadeTime, {}, {}, true));
}

} // namespace rewards::cases
