#pragma once

#include "platform/first_person/TouchControl.h"

#include <functional>

// The look pad: a finger dragged over it turns the view by the finger's travel in this very frame, with no drag
// threshold and no smoothing, so the view stays under the thumb. The turn is measured against the screen's width, so
// it feels the same on every screen. While the game says the view is over a target (`overTarget`), the turn slows to
// `targetSlowdown`, so that a thumb sweeping past an enemy stays on it a little longer; the game may scale the turn
// further (`extraScale`), such as by the scope's own sensitivity.
namespace first_person {

class TouchLookPad : public TouchControl {
public:
    // Degrees of turn for a drag across the whole screen's width; y uses `verticalShare` of it.
    float degreesPerScreenWidth = 200;
    float verticalShare = 0.8f;
    std::function<bool()> overTarget;
    core::Vec2 targetSlowdown{0.5f, 0.7f};
    std::function<core::Vec2()> extraScale;

    void contribute(PlayerInput& input) override;
    void TouchesBegan(const Touch& touch) override;
};

} // namespace first_person
