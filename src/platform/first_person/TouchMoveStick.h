#pragma once

#include "platform/core/Color.h"
#include "platform/first_person/TouchControl.h"

// The move stick. A fixed stick has its base where it stands; a floating one puts its base where the thumb lands
// anywhere in its rectangle, which suits thumbs that never land twice in the same place. The thumb's distance from
// the base, up to `radius`, is the move: full deflection at the rim, nothing within the dead zone.
//
// `base` and `knob` are the drawn parts (children of this object), whose look the scene's theme sets.
namespace first_person {

class TouchMoveStick : public TouchControl {
public:
    bool floating = false;
    float radius = 90;      // Canvas units.
    float deadZone = 0.12f; // Share of the radius.
    core::Handle<scene::Object> base;
    core::Handle<scene::Object> knob;
    core::Color idleColor{1, 1, 1, 0.22f};
    core::Color activeColor{1, 1, 1, 0.4f};

    // The stick's value now: x to the right, y forward, length at most 1.
    core::Vec2 value() const;

    void contribute(PlayerInput& input) override;
    void TouchesBegan(const Touch& touch) override;
    void TouchesMoved(const Touch& touch) override;
    void TouchesFinished(const Touch& touch) override;

protected:
    void onEnable() override;

private:
    void show();

    core::Vec2 centre_; // Screen pixels.
    core::Vec2 thumb_;
};

} // namespace first_person
