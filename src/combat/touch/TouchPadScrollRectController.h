#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// The look pad's scroll content under the finger: each drag moves the content by the finger's travel (screen pixels),
// and the content's travel since the last step, scaled by `rotationFactor`, is the look area's next drag step. The
// first step of a drag only takes the content's place, so a landing finger never jolts the view. While the aim assist
// holds an enemy, the step slows to half across and 0.7 up and down, so a thumb sweeping past stays on it a little
// longer. Dropping the finger puts the content back and stops the look.
namespace first_person {
class TouchLookArea;
}

namespace combat {

class CrosshairController;

class TouchPadScrollRectController : public scene::Behaviour {
public:
    core::Handle<first_person::TouchLookArea> zr_UITouchLookInst;
    core::Vec2 rotationFactor{1, 0.15f};
    core::Handle<CrosshairController> crosshairInst;

    void OnDrag(core::Vec2 fingerTravel);
    void OnDrop();

    // The scroll content's anchored position, screen pixels.
    core::Vec2 contentPosition() const { return content_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    core::Vec2 TouchVector;
    core::Vec2 oldTouchVector;
    core::Vec2 oldMove;
    core::Vec2 content_;
};

} // namespace combat
