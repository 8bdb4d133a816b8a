/*
 * Tracks the one finger that holds a control and turns its landing, moves and end into events. A
 * press arrives at `onPointerDown` and goes through the manager when there is one. The held finger
 * changes through `setFingerId`, which keeps the manager's map in step with it.
 */
#include "platform/first_person/TouchControl.h"

#include "platform/first_person/TouchUiManager.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace first_person {
namespace {

constexpr float kDefaultDoubleTapSeconds = 0.25f;

} // namespace

TouchControl::~TouchControl() = default;

void TouchControl::setFingerId(input::FingerId finger) {
    if (finger == m_LastFingerID) return;
    // The old finger is the key of the manager's entry, so it is forgotten before the field
    // changes.
    if (Manager) Manager->forget(*this, m_LastFingerID);
    m_LastFingerID = finger;
    if (Manager && finger != -1) Manager->remember(*this, finger);
}

void TouchControl::onEnable() {
    if (!Manager) Manager = object().getInParents<TouchUiManager>();
    if (!Manager) Manager = world().find<TouchUiManager>();
    if (Manager) Manager->add(*this);
}

void TouchControl::onDisable() {
    // Finishing the touch first sends the release events; the reset after it also covers an
    // override that keeps its finger.
    if (isHeld()) TouchesFinished({m_LastFingerID, {}, {}});
    setFingerId(-1);
    if (Manager) Manager->remove(*this);
}

void TouchControl::onPointerDown(const ui::PointerEvent& event) {
    if (!isActiveAndEnabled()) return;
    pointerPressed(event);
    if (Manager) {
        Manager->begin(*this, {event.pointer, event.position, {}});
    } else {
        TouchesBegan({event.pointer, event.position, {}});
    }
}

void TouchControl::onPointerUp(const ui::PointerEvent& event) {
    if (isActiveAndEnabled()) pointerReleased(event);
}

void TouchControl::TouchesBegan(const Touch& touch) {
    const float now = time().realNow();
    const float doubleTap = Manager ? Manager->doubleTapSeconds : kDefaultDoubleTapSeconds;
    // With 0.25 s allowed, taps at 10.0, 10.2 and 10.4 s count 1, 2 and 3, and only the second
    // raises the double press.
    m_TapCount = now - lastTapAt_ <= doubleTap ? m_TapCount + 1 : 1;
    lastTapAt_ = now;
    setFingerId(touch.FingerID);
    PressControl.raise();
    if (m_TapCount == 2) DoublePressControl.raise();
}

void TouchControl::TouchesMoved(const Touch&) {
    if (isHeld()) HoldControl.raise();
}

void TouchControl::TouchesFinished(const Touch& touch) {
    if (touch.FingerID != m_LastFingerID) return;
    setFingerId(-1);
    ReleaseControl.raise();
    if (m_TapCount == 2) DoubleReleaseControl.raise();
}

bool TouchControl::RaycastControl(core::Vec2 point) const {
    const auto* rect = object().get<ui::RectTransform>();
    return rect && rect->containsScreenPoint(point);
}

float TouchControl::pixelsPerUnit() const {
    const auto* rect = object().get<ui::RectTransform>();
    if (!rect || rect->size().x <= 0) return 1;
    // A rectangle 200 units wide that covers 300 pixels gives 1.5.
    return rect->screenBounds().size().x / rect->size().x;
}

} // namespace first_person
