/*
 * Turns UI pointer events and touch events into yes or no answers for the input registry about one
 * action. The pointer callbacks keep pressedBtn and the touch callbacks keep the holding finger; a
 * down or hold answer needs both. TouchesBegan ignores a finger until pressedBtn is set, so the
 * pointer event has to come first. m_ButtonReleased marks a fresh press until the frame countdown
 * or the first hold answer clears it, and m_ButtonUp keeps a lift until the up question consumes
 * it.
 */
#include "combat/touch/zr_UITouchButton_modified.h"

#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphic.h"
#include "state/GlobalVars.h"

namespace combat {
namespace {

using State = zr_UITouchButton_modified::zr_UIButtonState;
using first_person::InputRegistry;

// Frames for which a press reads as down.
constexpr int kDownFrames = 5;

} // namespace

void zr_UITouchButton_modified::onStart() {
    m_IsEventBinding = Action == kEventBinding;
    m_Initialized = true;
    // An onEnable that ran before the start returned early, so the set-up is done from here, once
    // m_IsEventBinding is known.
    onEnable();
}

void zr_UITouchButton_modified::onEnable() {
    if (!m_Initialized) return;
    TouchControl::onEnable();
    RegisterTouchCallbacks();
    showPressed();
}

void zr_UITouchButton_modified::onDisable() {
    TouchControl::onDisable();
    UnregisterTouchCallbacks();
    // Disabling can cut a press short, so its state is put back to that of an untouched button;
    // otherwise the old press would still be there on the next enable.
    pressedBtn = false;
    framesToWait_ = 0;
    m_ButtonReleased = true;
    m_ButtonUp = false;
}

void zr_UITouchButton_modified::RegisterTouchCallbacks() {
    InputRegistry& input = InputRegistry::of(world());
    // Old answers go first, so that repeated registration leaves one answer per button, and one in
    // the table that fits the current Event.
    UnregisterTouchCallbacks();
    using namespace std::placeholders;
    switch (Event) {
    case State::OnHold:
        InputRegistry::addAnswer(input.ButtonHoldCallbacks, Action, *this,
                                 std::bind_front(&zr_UITouchButton_modified::OnButtonHoldAction, this));
        break;
    case State::OnPress:
    // Single and double presses share a table; OnButtonDownAction tells them apart by the tap
    // count.
    case State::OnDoublePress:
        InputRegistry::addAnswer(input.ButtonDownCallbacks, Action, *this,
                                 std::bind_front(&zr_UITouchButton_modified::OnButtonDownAction, this));
        break;
    case State::OnRelease:
    case State::OnDoubleRelease:
        InputRegistry::addAnswer(input.ButtonUpCallbacks, Action, *this,
                                 std::bind_front(&zr_UITouchButton_modified::OnButtonUpAction, this));
        break;
    }
}

void zr_UITouchButton_modified::UnregisterTouchCallbacks() {
    InputRegistry& input = InputRegistry::of(world());
    InputRegistry::removeAnswers(input.ButtonHoldCallbacks, *this);
    InputRegistry::removeAnswers(input.ButtonDownCallbacks, *this);
    InputRegistry::removeAnswers(input.ButtonUpCallbacks, *this);
}

void zr_UITouchButton_modified::callButtonDownAction() {
    if (isReloadButton) {
        state::GlobalVars.isWeaponForcedStopReloading = false;
    } else if (isZoomButton) {
        state::GlobalVars.zoomButtonClicked();
    }
    pressedBtn = true;
    showPressed();
}

void zr_UITouchButton_modified::callButtonUpAction() {
    if (isReloadButton) {
        state::GlobalVars.isWeaponForcedStopReloading = false;
    } else if (isZoomButton) {
        state::GlobalVars.zoomButtonReleased();
    }
    pressedBtn = false;
    showPressed();
}

bool zr_UITouchButton_modified::answers(std::string_view action) const {
    return action == Action && !m_IsEventBinding && isHeld();
}

bool zr_UITouchButton_modified::isReleaseType() const {
    return Event == State::OnRelease || Event == State::OnDoubleRelease;
}

bool zr_UITouchButton_modified::OnButtonDownAction(std::string_view action, bool) {
    if (!answers(action) || !pressedBtn || !m_ButtonReleased || !isActiveAndEnabled()) return false;
    if (Event != State::OnPress && !(Event == State::OnDoublePress && m_TapCount == 2)) return false;
    // The first yes starts the countdown, and later ones leave it running. Asked first in frame 1,
    // the five late updates of frames 1 to 5 use it up, so the answer is yes through frame 5 and
    // no from frame 6 until a new touch begins.
    WaitFrames(kDownFrames);
    return true;
}

bool zr_UITouchButton_modified::OnButtonHoldAction(std::string_view action, bool hold) {
    // The first yes clears m_ButtonReleased, so later questions in the same press get a yes only
    // when the caller passes hold as true.
    if (!answers(action) || Event != State::OnHold || !pressedBtn || !(m_ButtonReleased || hold)) return false;
    m_ButtonReleased = false;
    return true;
}

bool zr_UITouchButton_modified::OnButtonUpAction(std::string_view action, bool) {
    if (!answers(action) || !m_ButtonUp || !isReleaseType() || !isActiveAndEnabled()) return false;
    // TouchesFinished kept the finger so that this question could still pass isHeld. It is let go
    // here, and clearing m_ButtonUp makes one lift give one yes.
    setFingerId(-1);
    m_ButtonUp = false;
    return true;
}

void zr_UITouchButton_modified::WaitFrames(int frames) {
    // One wait at a time: the press reads as down until the first wait is over.
    if (framesToWait_ == 0) framesToWait_ = frames;
}

void zr_UITouchButton_modified::onLateUpdate() {
    if (framesToWait_ > 0 && --framesToWait_ == 0) m_ButtonReleased = false;
}

void zr_UITouchButton_modified::TouchesBegan(const first_person::Touch& touch) {
    if (isHeld() || !pressedBtn) return;
    TouchControl::TouchesBegan(touch);
    m_ButtonReleased = true;
    showPressed();
}

void zr_UITouchButton_modified::TouchesMoved(const first_person::Touch& touch) {
    // Letting go of the finger here means its later lift no longer matches fingerId in
    // TouchesFinished, so sliding off the button cancels the release.
    if (RequireStayInBounds && isReleaseType() && isHeld() && !RaycastControl(touch.Position)) setFingerId(-1);
    // m_ButtonOverride limits the takeover to once; further moves skip it until a finish clears
    // the flag. A finger that no control holds is not taken over.
    if (OverrideTouches && Manager && RaycastControl(touch.Position) && !m_ButtonOverride) {
        const auto holders = Manager->controlsOf(touch.FingerID);
        if (holders.empty()) return;
        for (TouchControl* holder : holders)
            if (holder != this) holder->TouchesFinished(touch);
        setFingerId(touch.FingerID);
        m_ButtonOverride = true;
    }
}

bool zr_UITouchButton_modified::fingerIsGone(input::FingerId finger) const {
    const auto* fingers = world().findSystem<input::Input>();
    // With no input system to ask, the finger counts as gone, just like one missing from the list.
    if (!fingers) return true;
    const auto& all = fingers->fingers();
    const auto found = std::ranges::find_if(all, [&](const input::Finger& f) { return f.id == finger; });
    return found == all.end() || found->isLeaving();
}

void zr_UITouchButton_modified::TouchesFinished(const first_person::Touch& touch) {
    if (touch.FingerID != fingerId()) return;
    // The touch layer may hear of a lifted finger before the UI does; the lift is the UI's release all the same. A
    // finger that is still down (taken over by another control) leaves the press as the UI has it.
    if (pressedBtn && fingerIsGone(touch.FingerID)) callButtonUpAction();
    // A lift on a release button keeps the finger for now, because OnButtonUpAction answers only
    // while the button is held.
    if (!isReleaseType() || !RaycastControl(touch.Position)) setFingerId(-1);
    if (!pressedBtn) {
        m_ButtonUp = true;
        ReleaseControl.raise();
        if (m_TapCount == 2) DoubleReleaseControl.raise();
        // OnButtonUpAction does not look at the tap count, so a lift that is not the second tap's
        // is taken back here, before it can be answered.
        if (Event == State::OnDoubleRelease && m_TapCount != 2) {
            setFingerId(-1);
            m_ButtonUp = false;
        }
    }
    m_ButtonOverride = false;
    m_ButtonReleased = true;
    showPressed();
}

void zr_UITouchButton_modified::HoldUpdate() {
    if (m_IsEventBinding && Event == State::OnHold && isHeld() && pressedBtn) HoldControl.raise();
}

void zr_UITouchButton_modified::showPressed() {
    ui::Graphic* graphic = shownOn ? shownOn.get() : object().get<ui::Graphic>();
    if (graphic) graphic->setColor(pressedBtn || isHeld() ? pressedColor : idleColor);
}

} // namespace combat
