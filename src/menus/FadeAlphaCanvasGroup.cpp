/*
 * Fades a UI group's opacity frame by frame and can scale an object in step with it. The coroutine
 * reads its start values once, then turns accumulated frame time into the progress that drives
 * both. A fade that runs to its end sets the exact target before it raises the shared event.
 */
#include "menus/FadeAlphaCanvasGroup.h"

#include "platform/core/ProcessState.h"

namespace menus {

core::Event<> FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished;

namespace {
const core::ResetOnRestart resetFadeEvent{[] { FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.clear(); }};

// The fade ends this far past its duration, and holds the target meanwhile.
constexpr float kEndProgress = 1.1f;
} // namespace

scene::Routine FadeAlphaCanvasGroup::alphaFadeTo(core::Handle<ui::CanvasGroup> canvsGr, float endAlpha,
                                                 float durationTime, core::Handle<scene::Object> objToScale,
                                                 core::Vec3 scaleToVect, bool dontCallReceiver) {
    if (!canvsGr) co_return;
    const float startAlpha = canvsGr->alpha();
    const bool scales = objToScale != nullptr;
    const core::Vec3 startScale = scales ? objToScale->localScale() : core::Vec3{0};
    const auto apply = [&](float c) {
        canvsGr->setAlpha(startAlpha + c * (endAlpha - startAlpha));
        // Only x of the start and the target is read, so the scaling in between is uniform.
        if (objToScale) objToScale->setLocalScale(core::Vec3{startScale.x + c * (scaleToVect.x - startScale.x)});
    };
    float t = 0;
    apply(t);
    for (;;) {
        const float delta = co_await scene::nextFrame();
        // The group may have gone during the wait; the fade then ends without the event.
        if (!canvsGr) co_return;
        // Progress is a fraction of the duration: with 0.5 s, a fade from 1 to 0 is at 0.5 after
        // 0.25 s, reaches 0 at 0.5 s and ends at about 0.55 s.
        t += delta / durationTime;
        if (t >= kEndProgress) break;
        apply(std::clamp(t, 0.0f, 1.0f));
    }
    canvsGr->setAlpha(endAlpha);
    // A fade to 0 leaves the object at scale 1, not at `scaleToVect`.
    if (scales && objToScale) objToScale->setLocalScale(endAlpha != 0 ? scaleToVect : core::Vec3{1});
    if (!dontCallReceiver) FadeAlphaCanvsGrFinished.raise();
}

void FadeAlphaCanvasGroup::fadeInFromZero(scene::Behaviour& runner, ui::CanvasGroup* group, float durationTime) {
    if (!group) return;
    // Must come first, because the fade takes the group's current alpha as its start.
    group->setAlpha(0);
    runner.startRoutine(alphaFadeTo(group, 1, durationTime));
}

} // namespace menus
