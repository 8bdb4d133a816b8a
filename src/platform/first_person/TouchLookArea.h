#pragma once

#include "platform/core/Event.h"
#include "platform/first_person/TouchControl.h"

// The look area: the control that a look finger holds, and the player's smoothed look that its drags feed. A drag
// step (`makeTouchMove`, screen pixels) is measured against the screen, so that a swipe across the whole screen is 1,
// times the area's sensitivities (the zoomed pair while the player's `Zoom` is on); the look vector glides to that
// target with a critically damped spring of `smoothTime`, and the input layer reads it as the "Mouse X" and "Mouse Y"
// look axes through `GetLook`, in degrees this frame by `degreesPerLookUnit`. The look stops two frames after the last
// drag step.
//
// The area turns nothing by itself: whatever stands for the pad's drags (the game's scroll controller) listens to
// `dragged` and `dropped`, which the area raises for its finger's travel and its finger's end.
namespace first_person {

class TouchLookArea : public TouchControl {
public:
    float lookSensitivityValue = 130;
    float lookSensitivityValue_Y = 130;
    float lookSensitivityValue_Zoom_X = 130;
    float lookSensitivityValue_Zoom_Y = 130;
    core::Vec2 RotationSensitivity{0.3f, 0.2f};
    float smoothTime = 0.015f;
    // Degrees of turn for one unit of the look vector, as the input layer's look axes are degrees: at the stored
    // default sensitivity of 50, a swipe across the whole screen's width turns the view by 200 degrees.
    float degreesPerLookUnit = 4;

    // The finger's travel in screen pixels this frame, only when it moved; and the finger's end.
    core::Event<core::Vec2> dragged;
    core::Event<> dropped;

    void makeTouchMove(core::Vec2 delta);
    void clearTouchCounter() { touchCounter = 0; }
    void OnLookSensitivityChangeValue(float value) { lookSensitivityValue = value; }
    float GetLook(std::string_view axis) const;

    core::Vec2 lookVector() const { return m_LookVector; }
    int framesSinceDrag() const { return touchCounter; }

    void TouchesBegan(const Touch& touch) override;
    void TouchesMoved(const Touch& touch) override;
    void TouchesFinished(const Touch& touch) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    core::Vec2 m_LookVector;
    bool isFirstMoveMade = false;
    int touchCounter = 0;
    core::Vec2 velocity;
};

} // namespace first_person
