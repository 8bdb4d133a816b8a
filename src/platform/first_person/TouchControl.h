#pragma once

#include "platform/core/Event.h"
#include "platform/first_person/PlayerInput.h"
#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandler.h"

// One on-screen control of the touch layer: a UI object (with a rectangle and a graphic that takes the pointer) that
// a finger presses, holds and lets go. The UI's hit testing decides which control a landing finger reaches; from then
// on the control's `TouchUiManager` follows that finger every frame and ends the touch the moment the finger is gone,
// so no control stays held after its finger. Each finger is its own touch, so several controls work at once.
//
// A control adds what it stands for to the frame's input in `contribute`; the game's own buttons derive from it and
// answer the input tables instead. Positions are screen pixels from the bottom left.
namespace first_person {

class TouchUiManager;

struct Touch {
    input::FingerId FingerID = -1;
    core::Vec2 Position;
    core::Vec2 DeltaPosition;
};

class TouchControl : public scene::Behaviour, public ui::PressHandler {
public:
    ~TouchControl() override;

    core::Handle<TouchUiManager> Manager;

    core::Event<> PressControl;
    core::Event<> HoldControl;
    core::Event<> ReleaseControl;
    core::Event<> DoublePressControl;
    core::Event<> DoubleReleaseControl;
    core::Event<TouchControl&> ChangeControl;

    // Taps counted within the manager's double-tap time.
    float m_TapCount = 0;

    // The finger that holds the control, -1 for none. Setting it updates the manager's map of fingers.
    input::FingerId fingerId() const { return m_LastFingerID; }
    void setFingerId(input::FingerId finger);
    bool isHeld() const { return m_LastFingerID != -1; }

    virtual void TouchesBegan(const Touch& touch);
    virtual void TouchesMoved(const Touch& touch);
    virtual void TouchesFinished(const Touch& touch);

    // Whether the screen point lies on the control.
    virtual bool RaycastControl(core::Vec2 point) const;

    virtual void contribute(PlayerInput&) {}

    // The input action that the control answers for, empty for none: lets a driver find a control by what it does.
    virtual std::string_view actionName() const { return {}; }

    // The UI's own pointer events, which come before the touch begins and after the finger lifts.
    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& event) override;

protected:
    void onEnable() override;
    void onDisable() override;

    virtual void pointerPressed(const ui::PointerEvent&) {}
    virtual void pointerReleased(const ui::PointerEvent&) {}

    // Screen pixels for one canvas unit of the control's rectangle.
    float pixelsPerUnit() const;

    input::FingerId m_LastFingerID = -1;

private:
    float lastTapAt_ = -1000;
};

} // namespace first_person
