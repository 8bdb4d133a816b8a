#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"

// The one fade of every popup, page and tab panel: a routine that moves a UI group's transparency to a target in game
// time, optionally growing an object along, and at its end raises the one process-wide `FadeAlphaCanvsGrFinished`.
//
// The event carries no identity: whoever closes a panel subscribes just before its own fade out and treats the first
// notification as that fade's end, so any notifying fade that ends meanwhile completes the closing. Silent fades
// (`dontCallReceiver`) never complete anybody's closing.
//
//     startRoutine(FadeAlphaCanvasGroup::alphaFadeTo(group, 0, alphaFadeTime));
//
// The routine runs on the behaviour that starts it and stops with that behaviour's object.
namespace menus {

class FadeAlphaCanvasGroup {
public:
    static core::Event<> FadeAlphaCanvsGrFinished;

    // The end test is 1.1 of the duration, so a fade holds its target for a tenth of its time before it notifies.
    // A missing group ends the routine at once, silently.
    static scene::Routine alphaFadeTo(core::Handle<ui::CanvasGroup> canvsGr, float endAlpha, float durationTime,
                                      core::Handle<scene::Object> objToScale = {}, core::Vec3 scaleToVect = {},
                                      bool dontCallReceiver = false);

    // The opening of a panel: transparency 0, then a notifying fade to 1 run by `runner`. Nothing without a group.
    static void fadeInFromZero(scene::Behaviour& runner, ui::CanvasGroup* group, float durationTime);

    // The closing of a panel: marks it closing, takes the next notifying fade's end as its own (`finished`, a method
    // of `owner`), and fades the group to 0, run by `owner`.
    template <class Owner>
    static void fadeOutToClose(Owner& owner, ui::CanvasGroup& group, float durationTime, bool& closing,
                               void (Owner::*finished)()) {
        closing = true;
        FadeAlphaCanvsGrFinished.subscribe(&owner, finished);
        owner.startRoutine(alphaFadeTo(&group, 0, durationTime));
    }

    // The same for a panel that fades its own object's group; without a group it finishes at once. Nothing while the
    // owner is switched off or already closing.
    template <class Owner>
    static void closeWithFade(Owner& owner, float durationTime, bool& closing, void (Owner::*finished)()) {
        if (!owner.isActiveAndEnabled() || closing) return;
        auto* group = owner.object().template get<ui::CanvasGroup>();
        if (!group) return (owner.*finished)();
        fadeOutToClose(owner, *group, durationTime, closing, finished);
    }
};

} // namespace menus
