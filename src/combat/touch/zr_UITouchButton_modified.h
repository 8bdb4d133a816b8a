#pragma once

#include "platform/core/Color.h"
#include "platform/first_person/TouchControl.h"
#include "platform/ui/Graphic.h"

#include <string>

// A touch button of the fight: it answers the input layer's questions for one named action ("Attack", "Jump",
// "Crouch", "Reload", "Zoom", "Run", ...) through the input's callback tables, and only while the UI reports it as
// pressed (`pressedBtn`, between the UI's pointer-down and pointer-up) and a finger holds it.
//
// How a press reads depends on `Event`: an OnHold button is held on every frame its finger stays; an OnPress button
// reads as down for five frames after the press, so that a short tap is never missed by a step that looks only now
// and then; an OnRelease button answers up once when its finger lifts on it. The action "Event Binding ⇆" makes the
// button fire its bindings instead (`PressControl` and the rest; `HoldControl` once a frame while held).
namespace combat {

class zr_UITouchButton_modified : public first_person::TouchControl {
public:
    enum class zr_UIButtonState { OnPress = 0, OnRelease = 1, OnHold = 2, OnDoublePress = 3, OnDoubleRelease = 4 };
    static constexpr std::string_view kEventBinding = "Event Binding ⇆";

    bool isZoomButton = false;
    bool isReloadButton = false;
    bool RequireStayInBounds = false;
    bool OverrideTouches = false;
    std::string Action = "Attack";
    zr_UIButtonState Event = zr_UIButtonState::OnPress;

    // The button's fill, stronger while it is pressed, on `shownOn` (its own graphic unless set).
    core::Color idleColor{1, 1, 1, 0.22f};
    core::Color pressedColor{1, 1, 1, 0.45f};
    core::Handle<ui::Graphic> shownOn;

    void callButtonDownAction();
    void callButtonUpAction();

    bool OnButtonDownAction(std::string_view action, bool hold);
    bool OnButtonHoldAction(std::string_view action, bool hold);
    bool OnButtonUpAction(std::string_view action, bool hold);

    void TouchesBegan(const first_person::Touch& touch) override;
    void TouchesMoved(const first_person::Touch& touch) override;
    void TouchesFinished(const first_person::Touch& touch) override;

    std::string_view actionName() const override { return m_IsEventBinding ? std::string_view{} : Action; }

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override { HoldUpdate(); }
    void onLateUpdate() override;
    void pointerPressed(const ui::PointerEvent&) override { callButtonDownAction(); }
    void pointerReleased(const ui::PointerEvent&) override { callButtonUpAction(); }

private:
    void RegisterTouchCallbacks();
    void UnregisterTouchCallbacks();
    void HoldUpdate();
    void WaitFrames(int frames);
    bool answers(std::string_view action) const;
    bool isReleaseType() const;
    bool fingerIsGone(input::FingerId finger) const;
    void showPressed();

    bool m_ButtonReleased = true;
    bool m_ButtonUp = false;
    bool m_IsEventBinding = false;
    bool m_ButtonOverride = false;
    bool pressedBtn = false;
    bool m_Initialized = false;
    // Ends of frame left before a press stops reading as down; 0 when no wait runs.
    int framesToWait_ = 0;
};

} // namespace combat
