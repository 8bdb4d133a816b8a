/*
 * Feeds the look axes from a look vector that drag steps push and idle frames clear. Touches only
 * raise `dragged` and `dropped`; the vector moves when `makeTouchMove` is called, and the callback
 * registered in `onEnable` hands it out in degrees.
 */
#include "platform/first_person/TouchLookArea.h"

#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/TouchUiManager.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"

namespace first_person {
namespace {

// Frames without a drag step after which the look stops: a finger that rests holds the view still.
constexpr int kFramesToStop = 3;
constexpr float kMaxSpeed = 99999;

} // namespace

void TouchLookArea::onEnable() {
    TouchControl::onEnable();
    InputRegistry::of(world()).addLookAxisCallback(
        *this, [this](std::string_view axis) { return GetLook(axis) * degreesPerLookUnit; });
}

void TouchLookArea::onDisable() {
    // The base call finishes a held touch, which raises `dropped`. Clearing the vector and its
    // velocity keeps an old turn from showing up when the area is enabled again.
    TouchControl::onDisable();
    InputRegistry::of(world()).removeLookAxisCallback(*this);
    m_LookVector = {};
    velocity = {};
}

void TouchLookArea::onUpdate() {
    // After a drag step the counter goes to 1, then 2, and the third update clears the look.
    if (++touchCounter >= kFramesToStop) m_LookVector = {};
}

float TouchLookArea::GetLook(std::string_view axis) const {
    if (axis == "Mouse X") return m_LookVector.x;
    if (axis == "Mouse Y") return m_LookVector.y;
    return 0;
}

void TouchLookArea::makeTouchMove(core::Vec2 delta) {
    const auto* application = world().findSystem<window::Application>();
    if (!application || application->screenSize().x <= 0 || application->screenSize().y <= 0) return;
    touchCounter = 0;
    const core::Vec2 viewport = delta / core::Vec2{application->screenSize()};
    const PlayerEventHub* player = Manager ? Manager->Player.get() : nullptr;
    const bool zoomed = player && player->Zoom.isActive();
    // On a screen 1000 pixels wide, a drag of 10 pixels gives a target of 0.01 * 130 = 1.3, or 5.2
    // degrees at 4 degrees a unit. `velocity` carries the glide from one call to the next.
    const core::Vec2 target = zoomed ? viewport * core::Vec2{lookSensitivityValue_Zoom_X, lookSensitivityValue_Zoom_Y}
                                     : viewport * core::Vec2{lookSensitivityValue, lookSensitivityValue_Y};
    m_LookVector = CommonUtility::smoothDamp(m_LookVector, target, velocity, smoothTime, kMaxSpeed, time().delta());
    isFirstMoveMade = true;
}

void TouchLookArea::TouchesBegan(const Touch& touch) {
    if (!isHeld()) TouchControl::TouchesBegan(touch);
}

void TouchLookArea::TouchesMoved(const Touch& touch) {
    TouchControl::TouchesMoved(touch);
    if (touch.FingerID == fingerId() && touch.DeltaPosition != core::Vec2{}) dragged.raise(touch.DeltaPosition);
}

void TouchLookArea::TouchesFinished(const Touch& touch) {
    // Asked before the base call, which sets the finger to -1.
    const bool mine = touch.FingerID == fingerId();
    TouchControl::TouchesFinished(touch);
    if (mine) dropped.raise();
}

} // namespace first_person
